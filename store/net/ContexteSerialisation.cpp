#include "store/net/ContexteSerialisation.h"

#include "platform/rtl/Exceptions.h"
#include "store/net/NetXi.h"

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

QString NomTableXi(TXiClientServeur_* ATable) {
    if (!ATable)
        return QString();
    if (IPtr<IPersistanceXi> persistance = ATable->GetPersistance())
        return persistance->NomTable();
    return ATable->ToString();
}

TXiClientServeur_* TableXiDuContexte(IFormatter* AFormateur, const QString& ANom) {
    IPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    TXiClientServeur_* table = nullptr;
    if (TCustomNetDonnee* donnee = ObjetDuContexte<TCustomNetDonnee>(contexte.get(), ANom)) {
        if (auto* netXi = dynamic_cast<TNetXi*>(donnee))
            table = netXi->Xi();
    } else {
        table = ObjetDuContexte<TXiClientServeur_>(contexte.get(), ANom);
    }
    if (!table)
        throw EInvalidOperation(QStringLiteral("Erreur interne : la table %1 n'est pas connue").arg(ANom));
    return table;
}

} // namespace vsm
