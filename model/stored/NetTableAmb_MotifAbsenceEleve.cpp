#include "model/stored/NetTableAmb_MotifAbsenceEleve.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/CouleursMotifsParDefaut.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"

#include <iterator>

namespace vsm {

bool MotifAbsenceEleveADispositionParents(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
    switch (AOrigine) {
    case OCMAE_Expl_MaladieAvecCertificat:
    case OCMAE_Expl_MaladieSansCertificat:
    case OCMAE_Expl_Divers:
    case OCMAE_Expl_ProblemeDeTransport:
    case OCMAE_Expl_RaisonFamilliale:
        return true;
    default:
        return false;
    }
}

void TNetMotifAbsenceEleveKORAvantAmberon::CompleterLecture(const TypeNetMotifAbsenceEleveKORAvantAmberon&,
                                                            TypeMotifAbsenceEleve& ADestination, IPtr<IErreur>&,
                                                            uint8_t) {
    ADestination.OrigineCreation = TXiMotifAbsenceEleve::OrigineCreationDeLibelle(ADestination.Libelle);
    ADestination.ADispositionParents = MotifAbsenceEleveADispositionParents(ADestination.OrigineCreation);
}

void TNetMotifAbsenceEleveAmbAvant23_0_0::CompleterLecture(const TypeNetMotifAbsenceEleveAmbAvant23_0_0&,
                                                           TypeMotifAbsenceEleve& ADestination, IPtr<IErreur>&,
                                                           uint8_t) {
    ADestination.ADispositionParents = MotifAbsenceEleveADispositionParents(ADestination.OrigineCreation);
}

namespace {

struct TMotifAbsenceEleveExemple {
    const char16_t* Code;
    const char16_t* Libelle;
};

// In the order of the origins, from OCMAE_Expl_Infirmerie on. Two labels are
// cut at 25 characters, as older files held them; two reasons share "RF".
constexpr TMotifAbsenceEleveExemple MotifsAbsenceEleveExemples[] = {
    {u"99", u"INFIRMERIE"},
    {u"MA", u"MALADIE AVEC CERTIFICAT"},
    {u"ML", u"MALADIE SANS CERTIFICAT"},
    {u"RM", u"RDV MEDICAL EXTERIEUR"},
    {u"VM", u"VISITE MEDICALE"},
    {u"CA", u"CONVOCATION ADMINISTRATIV"},
    {u"DI", u"DIVERS"},
    {u"ET", u"EXCLUSION TEMPORAIRE"},
    {u"TR", u"PROBLEME DE TRANSPORT"},
    {u"RF", u"RAISON FAMILIALE"},
    {u"RA", u"RDV ASSISTANTE SOCIALE"},
    {u"RC", u"RDV COP"},
    {u"RE", u"REUNION (AUTRE)"},
    {u"RD", u"REUNION DELEGUES"},
    {u"RF", u"REUNION FSE"},
    {u"SE", u"SANS EXCUSES"},
    {u"SS", u"SORTIE SCOLAIRE OU PEDAGO"},
    {u"ST", u"STAGE EN ENTREPRISE"},
};
static_assert(std::size(MotifsAbsenceEleveExemples) == OCMAE_Expl_StageEntreprise);

// The reasons that happen within the school (compared exactly).
bool DansEtablissement(const QString& ALibelle) {
    for (const char16_t* l : {u"REUNION FSE", u"REUNION DELEGUES", u"INFIRMERIE", u"VISITE MEDICALE",
                              u"RDV ASSISTANTE SOCIALE", u"CONVOCATION ADMINISTRATIV", u"RDV COP"})
        if (ALibelle == QString::fromUtf16(l))
            return true;
    return false;
}

} // namespace

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0 || !BaseXiAmb())
        return;
    auto* motifs = static_cast<TXiMotifAbsenceEleve*>(TableNetDansBase<TXiMotifAbsenceEleve>(BaseXiAmb()));
    if (!motifs)
        return;
    for (std::size_t i = 0; i < std::size(MotifsAbsenceEleveExemples); ++i) {
        const auto origine = TypeOrigineCreationMotifAbsenceEleve(i + 1);
        const QString libelle = QString::fromUtf16(MotifsAbsenceEleveExemples[i].Libelle);
        try {
            TypeMotifAbsenceEleve cle;
            cle.OrigineCreation = origine;
            if (motifs->IndexOrigineCreation()->ChercherPremier(cle) != 0)
                continue;
            if (const uint32_t numero = motifs->GetNumeroParLibelle(libelle)) {
                TypeMotifAbsenceEleve m;
                motifs->LireArticle(numero, m);
                m.OrigineCreation = origine;
                motifs->Modifier(numero, m);
                continue;
            }
            TypeMotifAbsenceEleve m;
            motifs->InitialiserArticle(m);
            m.OrigineCreation = origine;
            m.Libelle = libelle;
            m.Code = QString::fromUtf16(MotifsAbsenceEleveExemples[i].Code);
            m.Couleur = CouleurMotifParDefaut(i);
            m.Sante = origine <= OCMAE_Expl_VisiteMedicale;
            if (libelle != QStringLiteral("SANS EXCUSES"))
                m.Recevable = true;
            m.HorsEtablissement = !DansEtablissement(libelle);
            m.Dispense = false;
            m.ADispositionParents = MotifAbsenceEleveADispositionParents(origine);
            motifs->Creer(m);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Motif d'absence %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
