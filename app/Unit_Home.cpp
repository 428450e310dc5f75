#include "app/Unit_Home.h"

TForm_Home::TForm_Home(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form_Home"));
    setWindowTitle(QStringLiteral("Codalune"));
}
