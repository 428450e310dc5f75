program Check;
{ Question 1 with its sample case: "Thandi has an average of 73.0%". }
uses SysUtils, MemoStubs;
type
  TfrmLoops = class
  public
    edtName, edtMark1, edtMark2, edtMark3: TEdit;
    memOutput: TMemo;
    procedure btnQ1Click(Sender: TObject);
  end;

{$I block1.inc}

var
  frmLoops: TfrmLoops;
begin
  FormatSettings.DecimalSeparator := '.';
  frmLoops := TfrmLoops.Create;
  frmLoops.edtName := TEdit.Create;
  frmLoops.edtMark1 := TEdit.Create;
  frmLoops.edtMark2 := TEdit.Create;
  frmLoops.edtMark3 := TEdit.Create;
  frmLoops.memOutput := TMemo.Create;
  frmLoops.edtName.Text := 'Thandi';
  frmLoops.edtMark1.Text := '67';
  frmLoops.edtMark2.Text := '72';
  frmLoops.edtMark3.Text := '80';
  frmLoops.btnQ1Click(nil);
  PrintLines(frmLoops.memOutput);
end.
