#include "core/application/GestionnaireServices.h"

#include "core/application/GestionnaireServicesSystemd.h"

namespace vsm {

IGestionnaireServices::~IGestionnaireServices() = default;

namespace {
IGestionnaireServices* gGestionnaire = nullptr;

TGestionnaireServicesSystemd& Systemd() {
    static TGestionnaireServicesSystemd instance;
    return instance;
}
} // namespace

IGestionnaireServices& GestionnaireServices() {
    return gGestionnaire ? *gGestionnaire : static_cast<IGestionnaireServices&>(Systemd());
}

IGestionnaireServices* PoserGestionnaireServices(IGestionnaireServices* AGestionnaire) {
    IGestionnaireServices* precedent = gGestionnaire;
    gGestionnaire = AGestionnaire;
    return precedent;
}

bool NomServiceAcceptable(const QString& ANom) {
    if (ANom.isEmpty() || ANom.size() > 200 || ANom.startsWith(u'.'))
        return false;
    for (const QChar c : ANom) {
        const char16_t u = c.unicode();
        const bool permis = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                            u == u'_' || u == u'-' || u == u'.' || u == u'@';
        if (!permis)
            return false;
    }
    return true;
}

} // namespace vsm
