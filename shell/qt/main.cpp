#include "shell/qt/application_setup.h"
#include "shell/qt/form1.h"
#include "shell/qt/pelorin_application.h"

int main(int argc, char** argv) {
  pelorin::PreferX11Platform();
  pelorin::PelorinApplication application(argc, argv);
  pelorin::SetUpApplication(application);
  TForm1 form;
  form.show();
  return application.exec();
}
