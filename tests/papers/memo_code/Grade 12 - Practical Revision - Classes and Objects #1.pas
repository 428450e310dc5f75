program Check;
{ Question 1: the sample cases of the paper's table, and the text of a car still inside. }
uses SysUtils;
type
  TTicket = class
  private
    fRegistration: String;
    fEntry, fExit: Integer;
  public
    constructor Create(sRegistration: String; iEntry: Integer);
    procedure LeaveAt(iExit: Integer);
    function IsInside: Boolean;
    function MinutesParked: Integer;
    function Fee: Real;
    function ToString: String; override;
  end;

constructor TTicket.Create(sRegistration: String; iEntry: Integer);
begin
  inherited Create;
  fRegistration := sRegistration;
  fEntry := iEntry;
  fExit := -1;
end;

procedure TTicket.LeaveAt(iExit: Integer);
begin
  fExit := iExit;
end;

function TTicket.IsInside: Boolean;
begin
  Result := fExit = -1;
end;

function TTicket.MinutesParked: Integer;
begin
  if IsInside then
    Result := 0
  else
    Result := fExit - fEntry;
end;

{$I block1.inc}

const
  Entries: array[1..5] of Integer = (510, 510, 510, 510, 480);
  Exits: array[1..5] of Integer = (535, 615, 690, 691, 800);
var
  Ticket: TTicket;
  i: Integer;
begin
  FormatSettings.DecimalSeparator := '.';
  for i := 1 to 5 do
  begin
    Ticket := TTicket.Create('CA 123-456', Entries[i]);
    Ticket.LeaveAt(Exits[i]);
    WriteLn(Ticket.MinutesParked, ' ', FormatFloat('0.00', Ticket.Fee), ' ', Ticket.ToString);
    Ticket.Free;
  end;
  Ticket := TTicket.Create('CA 123-456', 510);
  WriteLn(Ticket.ToString);
  Ticket.Free;
end.
