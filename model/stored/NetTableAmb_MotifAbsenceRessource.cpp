#include "model/stored/NetTableAmb_MotifAbsenceRessource.h"

#include "core/journal/DebugLogger.h"
#include "core/objects/UtilitaireFormatage.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

using S = TypeStatutMotif;

struct TMotifParDefaut {
    const TChaineRessource& Libelle;
    TColor Couleur;
    TypeStatutMotif Statuts[5]; // Professeur, Groupe, Classe, PartieDivision, Salle
};

// In the order of the origins, from OCMAR_Pre_Maladie on.
const TMotifParDefaut MotifsParDefaut[] = {
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMaladie, 0x00FFFF,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautGardeEnfant, 0x0000FF,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautEvenementFamilial, 0xFF8080,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautConvenancePersonnel, 0xFF0000,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautExamens, 0x40FF00,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautAutres, 0xFF80FF,
     {S::Personnel, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFormationEtConcours, 0xFFFF00,
     {S::Administratif, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSyndicat, 0x808040,
     {S::Administratif, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFunctionsElectives, 0x0080FF,
     {S::Administratif, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautReunionsInternes, 0x008080,
     {S::Administratif, S::SMAucun, S::SMAucun, S::SMAucun, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSortiePedagogique, 0x800080,
     {S::Accompagnateur, S::AbsEleve, S::AbsEleve, S::AbsEleve, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteSportive, 0x808000,
     {S::Accompagnateur, S::AbsEleve, S::AbsEleve, S::AbsEleve, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteCulturelle, 0xF0CAA6,
     {S::Accompagnateur, S::AbsEleve, S::AbsEleve, S::AbsEleve, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMetierama, 0x000080,
     {S::Accompagnateur, S::AbsEleve, S::AbsEleve, S::AbsEleve, S::SMAucun}},
    {NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautStage, 0xFF00FF,
     {S::SMAucun, S::AbsEleve, S::AbsEleve, S::AbsEleve, S::SMAucun}},
};
static_assert(std::size(MotifsParDefaut) == OCMAR_Pre_Stage);

// The teacher's status as read; no status for the other resources; a label
// of a built-in reason takes that reason's origin and label.
void ReconnaitreMotifAncien(TypeStatutMotif AStatutProfesseur, TypeMotifAbsenceRessource& AMotif) {
    AMotif.StatutMotif[0] = AStatutProfesseur;
    for (std::size_t g = 1; g < std::size(AMotif.StatutMotif); ++g)
        AMotif.StatutMotif[g] = TypeStatutMotif::SMAucun;
    AMotif.OrigineCreation = OCMAR_Utilisateur;
    AMotif.StatutDEP = depAucun;
    for (uint32_t origine = OCMAR_Pre_Maladie; origine <= OCMAR_Pre_Stage; ++origine) {
        const QString libelle = TMotifsAbsenceParDefaut::GetLibelle(origine);
        if (!UtilitaireFormatage::ChainesDifferentes(AMotif.Libelle, libelle)) {
            AMotif.OrigineCreation = TypeOrigineCreationMotifAbsenceRessource(origine);
            AMotif.Libelle = libelle;
            return;
        }
    }
}

} // namespace

QString TMotifsAbsenceParDefaut::GetLibelle(uint32_t AFlag) {
    if (AFlag < OCMAR_Pre_Maladie || AFlag > OCMAR_Pre_Stage)
        return QString();
    return ChargerChaineRessource(MotifsParDefaut[AFlag - 1].Libelle);
}

TypeMotifAbsenceRessource TMotifsAbsenceParDefaut::GetArticlePreExistant(
    TXiMotifAbsenceRessource& AXiMotifAbsenceRessource, uint32_t AFlag) {
    TypeMotifAbsenceRessource m;
    AXiMotifAbsenceRessource.InitialiserArticle(m);
    m.OrigineCreation = TypeOrigineCreationMotifAbsenceRessource(AFlag);
    m.Libelle = GetLibelle(AFlag);
    if (AFlag >= OCMAR_Pre_Maladie && AFlag <= OCMAR_Pre_Stage) {
        const TMotifParDefaut& d = MotifsParDefaut[AFlag - 1];
        m.CouleurMotif = d.Couleur;
        std::copy(std::begin(d.Statuts), std::end(d.Statuts), std::begin(m.StatutMotif));
    } else {
        m.CouleurMotif = clWhite;
        std::fill(std::begin(m.StatutMotif), std::end(m.StatutMotif), TypeStatutMotif::SMAucun);
    }
    return m;
}

void TNetMotifAbsenceRessourceKORAvant12_0_0::CompleterLecture(const TypeNetMotifAbsenceRessourceKORAvant12_0_0& ASource,
                                                               TypeMotifAbsenceRessource& ADestination,
                                                               IPtr<IErreur>&, uint8_t) {
    TypeStatutMotif statut = TypeStatutMotif::SMAucun;
    switch (ASource.StatutMotif) {
    case MAP_Administratif:
        statut = TypeStatutMotif::Administratif;
        break;
    case MAP_Personnel:
        statut = TypeStatutMotif::Personnel;
        break;
    case MAP_Accompagnateur:
        statut = TypeStatutMotif::Accompagnateur;
        break;
    default:
        break;
    }
    ReconnaitreMotifAncien(statut, ADestination);
}

void TNetMotifAbsenceRessourceKORAvantAMBERON::CompleterLecture(
    const TypeNetMotifAbsenceRessourceKORAvantAMBERON& ASource, TypeMotifAbsenceRessource& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ReconnaitreMotifAncien(ASource.StatutMotif, ADestination);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::DeclarerArticlesParDefaut(bool ASansCreation) {
    if (!BaseXiAmb())
        return;
    auto* motifs = static_cast<TXiMotifAbsenceRessource*>(TableNetDansBase<TXiMotifAbsenceRessource>(BaseXiAmb()));
    if (!motifs)
        return;
    for (uint32_t origine = OCMAR_Pre_Maladie; origine <= OCMAR_Pre_Stage; ++origine) {
        const auto o = TypeOrigineCreationMotifAbsenceRessource(origine);
        uint32_t numero = 0;
        try {
            const TypeMotifAbsenceRessource m = TMotifsAbsenceParDefaut::GetArticlePreExistant(*motifs, origine);
            numero = motifs->ChercherParOrigineCreation(o);
            if (numero == 0)
                numero = motifs->ChercherParLibelle(m.Libelle);
            if (numero == 0 && !ASansCreation)
                numero = motifs->Creer(m);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Motif d'absence %1 : %2").arg(TMotifsAbsenceParDefaut::GetLibelle(origine), e.Message()));
        }
        motifs->SetMotifStandard(o, numero);
    }
}

} // namespace vsm
