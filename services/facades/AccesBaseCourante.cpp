#include "services/facades/AccesBaseCourante.h"

#include "core/containers/Stockage.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QString>

namespace vsm {

namespace {

TAccesBases& Acces() {
    static TAccesBases acces;
    return acces;
}

} // namespace

void InstallerAccesBases(const TAccesBases& AAcces) { Acces() = AAcces; }

TBaseXi* BaseXiCourante() {
    TBaseXi* base = Acces().BaseOuverte ? Acces().BaseOuverte(BaseCourante()) : nullptr;
    if (!base)
        throw Exception(QStringLiteral("Erreur interne : aucune base ouverte n'est courante"));
    return base;
}

TListeProxiesServicesInvocables& ListeProxiesDeBase(TBaseXi* ABase) {
    TListeProxiesServicesInvocables* liste = ABase && Acces().ListeProxies ? Acces().ListeProxies(ABase) : nullptr;
    if (!liste)
        throw Exception(QStringLiteral("Erreur interne : la base n'a pas de liste de proxies"));
    return *liste;
}

} // namespace vsm
