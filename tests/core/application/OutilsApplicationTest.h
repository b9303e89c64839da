#pragma once
// What the tests of the application levels share: the Qt application object,
// a recorder of the messages shown, and the in-memory service manager.

#include "core/application/ApplicationOrvandel.h"
#include "core/application/GestionnaireServicesMemoire.h"
#include "core/objects/PileGestionMessageSimple.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace vsm::test {

inline QCoreApplication& ApplicationQt() {
    static int argc = 1;
    static char nom[] = "test_core_application";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return *application;
}

// Every message shown: "<kind>|<caption>|<text>"; questions get FReponse.
struct TMessagesVus {
    QStringList Messages;
    int32_t Reponse = I_MessageSimple::cNon;

    IPtr<IGestionMessageSimple> Gestion() {
        return IPtr<IGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
            [this](const QString& AMessage, const QString& ATitre, uint8_t AGenre) -> int32_t {
                Messages << QString::number(AGenre) + u'|' + ATitre + u'|' + AMessage;
                return AGenre == 1 ? Reponse : 1;
            },
            true));
    }
};

} // namespace vsm::test
