#include "store/net/ContexteSerialisation.h"

#include "platform/rtl/Exceptions.h"

namespace vsm {

TContexteSerialisation::~TContexteSerialisation() = default;

void TContexteSerialisation::ErreurNomAbsent(const QString& ANom) {
    throw EListError(QStringLiteral("Elément introuvable : %1").arg(ANom));
}

TObjetContexte TContexteSerialisation::GetObjet(const QString& ANom) {
    auto it = FObjets.constFind(ANom);
    if (it == FObjets.constEnd())
        ErreurNomAbsent(ANom);
    return it.value();
}

void TContexteSerialisation::SetObjet(const QString& ANom, const TObjetContexte& AObjet) {
    if (AObjet.EstVide())
        FObjets.remove(ANom);
    else
        FObjets.insert(ANom, AObjet);
}

IPtr<IInterface> TContexteSerialisation::GetInterface(const QString& ANom) {
    auto it = FInterfaces.constFind(ANom);
    if (it == FInterfaces.constEnd())
        ErreurNomAbsent(ANom);
    return it.value();
}

void TContexteSerialisation::SetInterface(const QString& ANom, IInterface* AInterface) {
    if (!AInterface)
        FInterfaces.remove(ANom);
    else
        FInterfaces.insert(ANom, IPtr<IInterface>(AInterface));
}

} // namespace vsm
