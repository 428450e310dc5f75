#pragma once

#include <QString>

class QTextEdit;

// The rich-text tutorial "Introduction to Delphi": clears the display and
// writes the document, paragraph by paragraph, in its four attribute sets.
void writeIntroductionToDelphi(QTextEdit* display);
// The same document as plain text, a line per paragraph (for the quick search).
QString introductionToDelphiText();
