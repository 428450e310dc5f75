program Check;
{ Question 1 on the data file of the paper, written where the program runs. }
uses SysUtils, MemoStubs;
type
  TfrmRainfall = class
  public
    memOutput: TMemo;
    procedure btnQ1Click(Sender: TObject);
  end;

var
  arrMonths: array[1..12] of String;
  arrRain: array[1..12] of Integer;
  iCount: Integer;

{$I block1.inc}

const
  Data: array[1..12] of String = ('January#132', 'February#118', 'March#96', 'April#54',
    'May#18', 'June#6', 'July#4', 'August#7', 'September#22', 'October#61',
    'November#99', 'December#121');
var
  frmRainfall: TfrmRainfall;
  tData: TextFile;
  i: Integer;
begin
  frmRainfall := TfrmRainfall.Create;
  frmRainfall.memOutput := TMemo.Create;
  frmRainfall.btnQ1Click(nil); // no file yet: the message
  AssignFile(tData, 'rainfall.txt');
  Rewrite(tData);
  for i := 1 to 12 do
    WriteLn(tData, Data[i]);
  CloseFile(tData);
  frmRainfall.btnQ1Click(nil);
  PrintLines(frmRainfall.memOutput);
  DeleteFile('rainfall.txt');
end.
