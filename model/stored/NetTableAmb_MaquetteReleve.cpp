#include "model/stored/NetTableAmb_MaquetteReleve.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_MaquetteReleve.h"

namespace vsm {

namespace {

TypeOrigineCreationMaquetteReleve OrigineDuLibelle(const QString& ALibelle) {
    return TXiMaquetteReleve::EstLibelleStandard(ALibelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
}

} // namespace

void TNetMaquetteReleveAvant12_0_0::CompleterLecture(const TypeNetMaquetteReleveAvant12_0_0& ASource,
                                                     TypeMaquetteReleve& ADestination, IPtr<IErreur>&, uint8_t) {
    for (int i = 0; i < 2; ++i) {
        ADestination.EsthetiqueReleve[i].AvecCadre = ASource.EsthetiqueReleve[i].AvecCadre;
        ADestination.EsthetiqueReleve[i].CouleurFond = ASource.EsthetiqueReleve[i].CouleurFond;
    }
    ADestination.OrigineCreation = OrigineDuLibelle(ADestination.Libelle);
}

void TNetMaquetteReleveKORAvantAmberon::CompleterLecture(const TypeNetMaquetteReleveKORAvantAmberon&,
                                                         TypeMaquetteReleve& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDuLibelle(ADestination.Libelle);
}

void TNetMaquetteReleveKorAvant21_0_0_::CompleterLecture(const TypeNetMaquetteReleveKorAvant21_0_0_&,
                                                         TypeMaquetteReleve& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDuLibelle(ADestination.Libelle);
}

void TNetMaquetteReleveKorAvant22_0_0_::CompleterLecture(const TypeNetMaquetteReleveKorAvant22_0_0_&,
                                                         TypeMaquetteReleve& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDuLibelle(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxMaquetteReleve::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* maquettes =
        BaseXiAmb() ? static_cast<TXiMaquetteReleve*>(TableNetDansBase<TXiMaquetteReleve>(BaseXiAmb())) : nullptr;
    if (!maquettes)
        return;
    const QString libelle = ChargerChaineRessource(NetTableAmb_MaquetteReleve_RS_Standard);
    uint32_t numero = 0;
    try {
        numero = maquettes->GetNumeroMaquetteStandardDOrigine();
        if (numero == 0) {
            numero = maquettes->GetNumeroParLibelle(libelle);
            TypeMaquetteReleve m;
            if (numero != 0) {
                maquettes->LireArticle(numero, m);
                m.OrigineCreation = OCMR_Pre_Standard;
                maquettes->Modifier(numero, m);
            } else if (!ASansCreation) {
                maquettes->InitialiserArticle(m);
                m.Libelle = libelle;
                m.OrigineCreation = OCMR_Pre_Standard;
                numero = maquettes->Creer(m);
            }
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Maquette de relevé %1 : %2").arg(libelle, e.Message()));
    }
    maquettes->SetNumeroMaquetteStandard(numero);
}

} // namespace vsm
