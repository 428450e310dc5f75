program Check;
{ Question 2's data: the sales table as declared in the paper. }
uses SysUtils;
{$I block1.inc}
begin
  WriteLn(arrProducts[4], ' ', arrDays[5], ' ', arrSales[3, 5]);
end.
