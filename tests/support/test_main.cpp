#include <QApplication>
#include <gmock/gmock.h>

#include "support/test_support.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // Tests need no display and leave the user's settings alone.
    const qv::test::TTempFolder home;
    qputenv("XDG_CONFIG_HOME", home.Path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.Path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
