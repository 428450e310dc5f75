program Check;
{ Question 3: iTotal ends at 14. }
uses SysUtils;
var
  iNumber, iTotal, iDigit: Integer;
begin
  {$I block2.inc}
  WriteLn(iTotal);
end.
