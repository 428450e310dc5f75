program Check;
{ Question 2: the message shows 31. }
uses SysUtils, MemoStubs;
var
  iA, iB, i: Integer;
begin
  {$I block1.inc}
end.
