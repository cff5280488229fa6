#include "app/tavrel_application.h"

int main(int argc, char** argv)
{
    tavrel::app::TavrelApplication app(argc, argv);
    return app.Run();
}
