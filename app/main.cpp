#include "app/tavrel_app.h"

int main(int argc, char** argv)
{
    tavrel::app::CTavrelApp app(argc, argv);
    return app.InitInstance();
}
