unit MemoStubs;

{ Just enough of the form controls that the memoranda use, so their code compiles
  as a console program: a memo's lines and ShowMessage are printed. }

interface

uses
  Classes;

type
  TMemo = class
  public
    Lines: TStringList;
    constructor Create;
    destructor Destroy; override;
  end;

  TEdit = class
  public
    Text: string;
  end;

procedure ShowMessage(const Msg: string);
procedure PrintLines(Memo: TMemo);

implementation

constructor TMemo.Create;
begin
  inherited Create;
  Lines := TStringList.Create;
end;

destructor TMemo.Destroy;
begin
  Lines.Free;
  inherited Destroy;
end;

procedure ShowMessage(const Msg: string);
begin
  WriteLn(Msg);
end;

procedure PrintLines(Memo: TMemo);
var
  I: Integer;
begin
  for I := 0 to Memo.Lines.Count - 1 do
    WriteLn(Memo.Lines[I]);
end;

end.
