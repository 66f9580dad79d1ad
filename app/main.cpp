#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    labguide::useOnlyRunningSessionBus();
    QApplication app(argc, argv);
    labguide::setUpToolkit(app);
    const labguide::PageRegistry registry = labguide::pages::guide();
    labguide::WindowManager manager(registry);
    return manager.run();
}
