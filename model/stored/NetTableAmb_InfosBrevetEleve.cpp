#include "model/stored/NetTableAmb_InfosBrevetEleve.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/Type_OrigineCreationAvisChefDEtablissement.h"
#include "platform/rtl/Exceptions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

#include <iterator>

namespace vsm {

namespace {

// The steps every older layout shares once its own fields are read: the
// student (a missing one is no error; one moved to the history drops the
// record), the level P3, and the opinion code to the converter.
void CompleterLectureAncienne(const TNetXi& ANet, uint32_t AIdent, uint32_t AIdentEleve, uint8_t AAvis,
                              TypeInfosBrevetEleve& ADestination, IPtr<IErreur>& AErreur) {
    ADestination.NumeroEleve =
        ConvertirIdentEnNumero(TableDe<TXiEleve>(ANet.BaseXi()), AIdentEleve, true, 0, false, AErreur, ANet.Xi());
    if (ADestination.NumeroEleve == 0) {
        AErreur = nullptr;
        auto* historiques = ConvertisseurNomme<TConvertisseurEleveHistorique>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
        bool historique = false;
        if (historiques && AIdentEleve != 0)
            historiques->Traduire(AIdentEleve, historique);
        if (historique)
            AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
    }
    auto* paliers = TableDe<TXiPalier>(ANet.BaseXi());
    ADestination.NumeroPalier = paliers ? paliers->NumeroPalierP3() : 0;
    if (auto* avis = ConvertisseurNomme<TConvertisseurTypeAvisBrevetAmberonAvant21>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurAvisBrevet)))
        avis->AjouterAvis(AIdent, AAvis);
}

// Every student and level with a pillar assessment but no exam information
// gets one, naming the assessment when it is the only one of its student,
// pillar and level. A failed creation is only logged.
void CreerInfosBrevetManquantes(const TNetXi& ANet) {
    auto* relations = TableDe<TXiRelationElevePilierDeCompetence>(ANet.BaseXi());
    auto* infos = TableDe<TXiInfosBrevetEleve>(ANet.BaseXi());
    if (!relations || !infos)
        return;
    for (uint32_t numero : relations->Numeros()) {
        TypeRelationElevePilierDeCompetence r;
        if (!relations->LireArticleSiExiste(numero, r))
            continue;
        if (infos->ChercherParEleveEtPalier(r.NumeroEleve, r.NumeroPalier) != 0)
            continue;
        const TCardinalDynArray memes =
            relations->ListerParElevePilierPalier(r.NumeroEleve, r.NumeroPilierDeCompetence, r.NumeroPalier);
        try {
            TypeInfosBrevetEleve i;
            infos->InitialiserArticle(i);
            i.NumeroEleve = r.NumeroEleve;
            i.NumeroPalier = r.NumeroPalier;
            i.NumeroRelationElevePilier = memes.size() == 1 ? memes[0] : 0;
            infos->Creer(i);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("%1 : informations de brevet non créées : %2").arg(ANet.Nom(), e.Message()));
        }
    }
}

} // namespace

uint32_t NumeroNiveauDAcquisitionDeTypeEvaluation(TBaseXi* ABase, uint8_t AEvaluation) {
    static constexpr TypeOrigineCreationNiveauDAcquisition origines[] = {
        OCNDA_Utilisateur, OCNDA_Acquis,           OCNDA_NonAcquis,          OCNDA_Absent,
        OCNDA_NonEvalue,   OCNDA_DebutAcquisition, OCNDA_EnCoursAcquisition, OCNDA_PresqueAcquis,
        OCNDA_Utilisateur};
    auto* niveaux = TableDe<TXiNiveauDAcquisition>(ABase);
    if (!niveaux || AEvaluation >= std::size(origines) || origines[AEvaluation] == OCNDA_Utilisateur)
        return 0;
    return niveaux->ChercherParOrigine(origines[AEvaluation]);
}

// --- The opinions of files before 21

void TConvertisseurTypeAvisBrevetAmberonAvant21::AjouterAvis(uint32_t AIdent, uint8_t AAvis) {
    for (const TAvis& a : FAvis)
        if (a.Ident == AIdent)
            throw EListError(QStringLiteral("Doublons non autorisés"));
    FAvis.push_back({AIdent, AAvis});
}

void TConvertisseurTypeAvisBrevetAmberonAvant21::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* infos = TableDe<TXiInfosBrevetEleve>(FBase);
    auto* avis = TableDe<TXiAvisChefDEtablissement>(FBase);
    if (!infos || !avis)
        return;
    for (const TAvis& a : FAvis) {
        const uint32_t numero = infos->NumeroDIdent(a.Ident);
        if (numero == 0)
            continue;
        const TypeOrigineCreationAvisChefDEtablissement origine = a.Avis == Avis_Favorable ? OCACDE_Favorable
                                                                  : a.Avis == Avis_Doit_Faire_Ses_Preuves
                                                                      ? OCACDE_DoitFaireSesPreuves
                                                                      : OCACDE_NonRempli;
        try {
            const uint32_t numeroAvis =
                avis->GetNumeroParLibelle(LibelleOrigineCreationAvisChefDEtablissement(origine));
            TypeInfosBrevetEleve i;
            infos->LireArticle(numero, i);
            i.NumeroAvisChefDEtablissement = numeroAvis;
            infos->Modifier(numero, i);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Avis de brevet %1 : %2").arg(a.Ident).arg(e.Message()));
        }
    }
}

void ApresInstanciationInfosBrevetEleve(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet || !(ANetBase->GetVersionBase() < TypeVersion({21}, QString())))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurAvisBrevet);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurTypeAvisBrevetAmberonAvant21>(ANetBase->BaseXi()))));
}

// --- Older layouts

void TNetInfosBrevetEleveKORAvant12_0_0::CompleterLecture(const TypeNetInfosBrevetEleveKORAvant12_0_0& ASource,
                                                          TypeInfosBrevetEleve& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t) {
    CompleterLectureAncienne(*this, ASource.Ident, ASource.IdentEleve, ASource.AvisBrevet, ADestination, AErreur);
}

void TNetInfosBrevetEleveKORAvant12_0_0::ApresLecture(IPtr<IErreur>& AErreur) {
    TNetInfosBrevetEleveKORAvant12_0_0_Base::ApresLecture(AErreur);
    CreerInfosBrevetManquantes(*this);
}

void TNetInfosBrevetEleveKORAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetInfosBrevetEleveKORAvantAmberon_Base::AvantLecture(AErreur);
    if (auto* niveaux = TableDe<TXiNiveauDAcquisition>(BaseXi()))
        BaseXi()->CreerArticlesInitiaux(niveaux->ClasseTable(), false);
}

void TNetInfosBrevetEleveKORAvantAmberon::CompleterLecture(const TypeNetInfosBrevetEleveKORAvantAmberon& ASource,
                                                           TypeInfosBrevetEleve& ADestination, IPtr<IErreur>& AErreur,
                                                           uint8_t) {
    ADestination.NumeroNiveauDAcquisitionSocle =
        NumeroNiveauDAcquisitionDeTypeEvaluation(BaseXi(), ASource.AttestationSocleCommun);
    CompleterLectureAncienne(*this, ASource.Ident, ASource.IdentEleve, ASource.AvisBrevet, ADestination, AErreur);
}

void TNetInfosBrevetEleveKORAvantAmberon::ApresLecture(IPtr<IErreur>& AErreur) {
    TNetInfosBrevetEleveKORAvantAmberon_Base::ApresLecture(AErreur);
    CreerInfosBrevetManquantes(*this);
}

void TNetInfosBrevetEleveKORAvant21_0_0::CompleterLecture(const TypeNetInfosBrevetEleveKORAvant21_0_0& ASource,
                                                          TypeInfosBrevetEleve& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t) {
    CompleterLectureAncienne(*this, ASource.Ident, ASource.IdentEleve, ASource.AvisBrevet, ADestination, AErreur);
}

} // namespace vsm
