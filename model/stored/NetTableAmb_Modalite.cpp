#include "model/stored/NetTableAmb_Modalite.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_ModaliteAffectation.h"
#include "model/tables/TableAmb_ModaliteService.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

// The mode of that origin: found by its origin, else made (without ministry
// mode or label) when creation is allowed; 0 when missing.
uint32_t ModaliteDOrigine(TXiModalite& AModalites, bool ASansCreation, TypeOrigineCreationModalite AOrigine,
                          const QString& ACode) {
    uint32_t numero = AModalites.GetNumeroParOrigineCreation(AOrigine);
    if (numero != 0 || ASansCreation)
        return numero;
    try {
        TypeModalite m;
        AModalites.InitialiserArticle(m);
        m.NumeroModaliteGEP = 0;
        m.OrigineCreation = AOrigine;
        m.Code = ACode;
        m.Libelle.clear();
        numero = AModalites.Creer(m);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Modalité %1 : %2").arg(ACode, e.Message()));
    }
    return numero;
}

// One built-in row of a table of labelled modes with origins.
template <class TOrigine>
struct TLigneModalite {
    TOrigine Origine;
    const TChaineRessource& Libelle;
};

// The find-or-create rule over a table of labelled modes: by origin, else by
// label, else made when creation is allowed; the one found by label or made
// gets its origin whatever the flag.
template <class TXi, class TOrigine, std::size_t N>
void TrouverOuCreerModalites(TBaseXiAmb* ABase, bool ASansCreation, const TLigneModalite<TOrigine> (&ALignes)[N]) {
    auto* table = ABase ? static_cast<TXi*>(TableNetDansBase<TXi>(ABase)) : nullptr;
    if (!table)
        return;
    for (const TLigneModalite<TOrigine>& l : ALignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            typename TXi::TypeContenu cle;
            cle.OrigineCreation = l.Origine;
            if (table->IndexOrigineCreation()->ChercherPremier(cle) != 0)
                continue;
            uint32_t numero = table->GetNumeroParLibelle(libelle);
            if (numero == 0 && !ASansCreation) {
                typename TXi::TypeContenu m;
                table->InitialiserArticle(m);
                m.Libelle = libelle;
                numero = table->Creer(m);
            }
            if (numero != 0) {
                typename TXi::TypeContenu m;
                table->LireArticle(numero, m);
                m.OrigineCreation = l.Origine;
                table->Modifier(numero, m);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Modalité %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace

// --- Timetable files before 20

TypeOrigineCreationModalite TNetModaliteTEVAvant20_0_0::OrigineDeCode(const QString& ACode) {
    if (ACode.isEmpty())
        return OCMod_Vide;
    QString general = QStringLiteral("CG");
    switch (PaysDeDistribution()) {
    case IBP_ITALIE:
        general = QStringLiteral("ss");
        break;
    case IBP_ALLEMAGNE:
        general = QStringLiteral("AF");
        break;
    default:
        break;
    }
    return AnsiSameText(ACode, general) ? OCMod_Pre_CG : OCMod_Utilisateur;
}

void TNetModaliteTEVAvant20_0_0::CompleterLecture(const TypeNetModaliteTEVAvant20_0_0&, TypeModalite& ADestination,
                                                  IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDeCode(ADestination.Code);
}

// --- The built-in modes

void TGestionnaireArticlesInitiauxModalite::Initialiser(bool ASansCreation) {
    auto* modalites = BaseXiAmb() ? static_cast<TXiModalite*>(TableNetDansBase<TXiModalite>(BaseXiAmb())) : nullptr;
    if (modalites)
        modalites->SetNumeroModaliteVide(ModaliteDOrigine(*modalites, ASansCreation, OCMod_Vide, QString()));
}

void TGestionnaireArticlesInitiauxModalite::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* modalites = BaseXiAmb() ? static_cast<TXiModalite*>(TableNetDansBase<TXiModalite>(BaseXiAmb())) : nullptr;
    if (modalites)
        modalites->SetNumeroModaliteCoursGeneral(
            ModaliteDOrigine(*modalites, ASansCreation, OCMod_Pre_CG,
                             ChargerChaineRessource(Chaines_ClientsServeurs_RS_WinCoursModaliteCG)));
}

void TGestionnaireArticlesInitiauxModaliteAffectation::DeclarerArticlesParDefaut(bool ASansCreation) {
    static const TLigneModalite<TypeOrigineCreationModaliteAffectation> lignes[] = {
        {OCMA_Pre_PosteDefinitif, NetTableAmb_ModaliteAffectation_RS_POSTEDEF},
        {OCMA_Pre_Remplacement, NetTableAmb_ModaliteAffectation_RS_REMPLACEME}};
    TrouverOuCreerModalites<TXiModaliteAffectation>(BaseXiAmb(), ASansCreation, lignes);
}

void TGestionnaireArticlesInitiauxModaliteService::DeclarerArticlesParDefaut(bool ASansCreation) {
    static const TLigneModalite<TypeOrigineCreationModaliteService> lignes[] = {
        {OCMS_Pre_MiTemps, NetTableAmb_ModaliteService_RS_DefautMITMPS},
        {OCMS_Pre_TempsPlein, NetTableAmb_ModaliteService_RS_DefautTMPSPLEIN},
        {OCMS_Pre_TempsPartage, NetTableAmb_ModaliteService_RS_DefautTMPSPART}};
    TrouverOuCreerModalites<TXiModaliteService>(BaseXiAmb(), ASansCreation, lignes);
}

} // namespace vsm
