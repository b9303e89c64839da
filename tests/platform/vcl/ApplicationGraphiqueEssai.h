#pragma once
// Widget tests need one graphical application object for the whole program
// (the offscreen platform, set by the test registration).

#include <QtWidgets/QApplication>

namespace vsm::essai {

inline void AssurerApplicationGraphique() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

} // namespace vsm::essai
