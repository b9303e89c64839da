#include "store/commands/ChargeurNetBases.h"

#include "core/containers/Stockage.h"
#include "store/net/ListeNetBases.h"
#include "store/net/NetBase.h"

namespace vsm {

TNetChargeurNetBases::TNetChargeurNetBases(const QString& ANomNetBase) : FNetBases(false, false) {
    DefinirBaseCourante(0);
    Creer(ANomNetBase);
}

TNetChargeurNetBases::~TNetChargeurNetBases() { DefinirBaseCourante(0); }

TNetBase* TNetChargeurNetBases::Creer(const QString& ANomNetBase) {
    IPtr<IListeNetBases> liste = GetListeNetBases();
    if (!liste)
        throw EListError(QStringLiteral("Aucune liste de bases n'est enregistrée"));
    TNetBase* base = liste->CreerBase(FDernierRangBase, nullptr);
    FNetBases.SetValeur(ANomNetBase, base);
    return base;
}

TNetBase* TNetChargeurNetBases::AjouterNetBase(const QString& ANomNetBase) {
    ++FDernierRangBase;
    return Creer(ANomNetBase);
}

void TNetChargeurNetBases::RetirerNetBase(const QString& ANomNetBase) { FNetBases.SupprimerCle(ANomNetBase); }

TNetBase* TNetChargeurNetBases::ChoisirNetBase(const QString& ANomNetBase) {
    auto* base = static_cast<TNetBase*>(FNetBases.GetValeur(ANomNetBase));
    if (base)
        DefinirBaseCourante(uint32_t(base->GetNumeroBase()));
    return base;
}

void TNetChargeurNetBases::FermerNetBases() {
    QString nom;
    void* valeur = nullptr;
    for (bool encore = FNetBases.PremierCouple(nom, valeur); encore; encore = FNetBases.CoupleSuivant(nom, valeur)) {
        auto* base = static_cast<TNetBase*>(valeur);
        DefinirBaseCourante(uint32_t(base->GetNumeroBase()));
        base->FermerBase();
    }
}

} // namespace vsm
