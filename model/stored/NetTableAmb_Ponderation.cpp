#include "model/stored/NetTableAmb_Ponderation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Ponderation.h"

namespace vsm {

namespace {

TXiPonderation* Ponderations(TBaseXi* ABase) {
    return ABase ? static_cast<TXiPonderation*>(TableNetDansBase<TXiPonderation>(ABase)) : nullptr;
}

} // namespace

uint32_t TGestionnaireArticlesInitiauxPonderation::CreerPonderationInitiale(bool ASansCreation, double ANumerateur,
                                                                            double ADenominateur) {
    TXiPonderation* ponderations = Ponderations(BaseXiAmb());
    if (!ponderations)
        return 0;
    TypePonderation cle;
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    uint32_t numero = ponderations->IndexNumerateurDenominateur()->ChercherPremier(cle);
    if (numero == 0 && !ASansCreation) {
        try {
            TypePonderation p;
            ponderations->InitialiserArticle(p);
            p.Numerateur = ANumerateur;
            p.Denominateur = ADenominateur;
            p.DepuisSTSWEB = false;
            numero = ponderations->Creer(p);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Pondération %1/%2 non créée : %3")
                                    .arg(ANumerateur)
                                    .arg(ADenominateur)
                                    .arg(e.Message()));
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxPonderation::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiPonderation* ponderations = Ponderations(BaseXiAmb());
    if (!ponderations)
        return;
    // A weighting not found without creation leaves the table's own reference as it is.
    if (const uint32_t unite = CreerPonderationInitiale(ASansCreation, 60, 60))
        ponderations->SetNumeroPonderationParDefaut(unite);
    if (const uint32_t predefinie = CreerPonderationInitiale(ASansCreation, 50, 60))
        ponderations->ProtegerArticle(predefinie);
}

} // namespace vsm
