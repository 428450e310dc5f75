program Check;
{ Question 3's sort puts the months in descending order of rainfall. }
uses SysUtils;
const
  Months: array[1..12] of String = ('January', 'February', 'March', 'April', 'May', 'June',
    'July', 'August', 'September', 'October', 'November', 'December');
  Rain: array[1..12] of Integer = (132, 118, 96, 54, 18, 6, 4, 7, 22, 61, 99, 121);
var
  arrMonths: array[1..12] of String;
  arrRain: array[1..12] of Integer;
  i, j, iTemp: Integer;
  sTemp: String;
begin
  for i := 1 to 12 do
  begin
    arrMonths[i] := Months[i];
    arrRain[i] := Rain[i];
  end;
  {$I block2.inc}
  for i := 1 to 12 do
    WriteLn(arrMonths[i], ' ', arrRain[i]);
end.
