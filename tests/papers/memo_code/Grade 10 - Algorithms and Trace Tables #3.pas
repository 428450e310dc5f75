program Check;
{ Question 4: the faulty code compiles; with positive numbers it shows 0, and the
  two corrections of the memorandum give the largest number. }
uses SysUtils, MemoStubs;
const
  arrNum: array[1..10] of Integer = (12, 7, 30, 5, 18, 22, 3, 9, 14, 41);
var
  iLargest, i: Integer;
begin
  {$I block3.inc}
  iLargest := 0;
  for i := 1 to 10 do
    if arrNum[i] > iLargest then
      iLargest := arrNum[i];
  ShowMessage('Corrected: ' + IntToStr(iLargest));
end.
