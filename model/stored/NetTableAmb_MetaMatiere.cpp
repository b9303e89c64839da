#include "model/stored/NetTableAmb_MetaMatiere.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <algorithm>

namespace vsm {

namespace {

const TypeMetaMatierePredefinie Predefinies[] = {
    {u"FRANÇAIS", u"FRANÇAIS", u"LANGFRANC", OCMM_Pre_Francais},
    {u"MATHÉMATIQUES", u"MATHÉMATIQUES", u"MATH", OCMM_Pre_Mathematiques},
    {u"LV1", u"PREMIÈRE LANGUE VIVANTE", u"LVE-A2", OCMM_Pre_LV1},
    {u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH", OCMM_Pre_SVT},
    {u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH", OCMM_Pre_PhysiqueChimie},
    {u"EPS", u"ÉDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI", OCMM_Pre_EPS},
    {u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN", OCMM_Pre_ArtsPlastiques},
    {u"ÉDUCATION MUSICALE", u"ÉDUCATION MUSICALE", u"HUMAN", OCMM_Pre_EducationMusicale},
    {u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM", OCMM_Pre_Technologie},
    {u"LV2", u"DEUXIÈME LANGUE VIVANTE", u"LVE-A2", OCMM_Pre_LV2},
    {u"LATIN", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_Latin},
    {u"GREC", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_Grec},
    {u"LANGUE REGIONALE", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_LangueRegionale},
    {u"HISTOIRE-GÉOGRAPHIE", u"HISTOIRE-GÉOGRAPHIE", u"HUMAN", OCMM_Pre_HistoireGeographie},
    {u"ÉDUCATION CIVIQUE", u"ÉDUCATION CIVIQUE", u"CIVIQ", OCMM_Pre_EducationCivique},
    {u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH", OCMM_Pre_SciencesPhysiques},
    {u"PRÉVENTION SANTÉ ENVIRONNEMENT", u"PRÉVENTION SANTÉ ENVIRONNEMENT", u"CIVIQ",
     OCMM_Pre_VieSocialeEtPprofessionnelle},
    {u"ÉDUCATION ARTISTIQUE", u"ÉDUCATION ARTISTIQUE", u"HUMAN", OCMM_Pre_EducationArtistique},
    {u"HIST-GÉO-ED.CIVIQUE", u"HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE", u"HUMAN", OCMM_Pre_HistGeoEdCivique},
    {u"ÉCONOMIE FAMILIALE ET SOCIALE", u"ÉCONOMIE FAMILIALE ET SOCIALE", u"CIVIQ",
     OCMM_Pre_EconomieFamillialeEtSociale},
    {u"ÉDUCATION SOCIO-CULTURELLE", u"ÉDUCATION SOCIO-CULTURELLE", u"CIVIQ", OCMM_Pre_EducationSocioCulturelle},
    {u"TECHNO. SCIENCES. DEC. VIE PRO.",
     u"TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS", u"MATH",
     OCMM_Pre_SectTechnAgricTert},
    {u"SCIENCES ET TECHNOLOGIE", u"SCIENCES ET TECHNOLOGIE", u"INFCOM", OCMM_Pre_SciencesTechnologie},
    {u"DÉCOUV. PROFESSION.", u"DÉCOUVERTE PROFESSIONNELLE", u"AUTOINI", OCMM_Pre_DecouvProfession6H},
    {u"DÉCOUV. PROFESSION. 3H", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_DecouvProfession3H},
    {u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ", OCMM_Pre_VieScolaire},
    {u"B2I", u"B2I", u"INFCOM", OCMM_Pre_B2I},
    {u"LANGUES VIVANTES", u"LANGUES VIVANTES", u"LVE-A2", OCMM_Pre_NiveauA2EnLangueEtrangere},
    {u"NIVEAU A2 EN LANGUE RÉGIONALE", u"NIVEAU A2 EN LANGUE RÉGIONALE", u"LVE-A2", OCMM_Pre_NiveauA2EnLangueRegionale},
};

// The rows whose long label changed in 2009, in their order of test.
constexpr int RangsLibelleLong2009[] = {28, 16};

bool MemeLibelle(const QString& ALibelle, const char16_t* APredefini) {
    return AnsiSameText(ALibelle, QString::fromUtf16(APredefini));
}

// The pillar of that code; 0 when none.
uint32_t PilierDeCode(TBaseXi* ABase, const QString& ACode) {
    auto* piliers = static_cast<TXiPilierDeCompetence*>(TableNetDansBase<TXiPilierDeCompetence>(ABase));
    return piliers ? piliers->GetNumeroParCode(ACode, false) : 0;
}

} // namespace

std::span<const TypeMetaMatierePredefinie> MetaMatieresPredefinies() { return Predefinies; }

const TypeMetaMatierePredefinie* MetaMatierePredefinieDeLibelle(const QString& ALibelle) {
    for (const TypeMetaMatierePredefinie& p : Predefinies)
        if (MemeLibelle(ALibelle, p.Libelle))
            return &p;
    return nullptr;
}

// --- Grades files before 12

void TNetMetaMatiereKORAvant12_0_0::CompleterLecture(const TypeNetMetaMatiereKORAvant12_0_0& ASource,
                                                     TypeMetaMatiere& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.LibelleLong = ASource.LibelleLong.Texte();
    if (auto* brevet = ConvertisseurNomme<TConvertisseurLibelleLongBrevet2009>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurLibelleLongBrevet2009)))
        ADestination.LibelleLong = brevet->GetLibelleLong(ADestination.Libelle, ADestination.LibelleLong);
    ADestination.OrigineCreation = OCMM_Utilisateur;
    if (ASource.Supprimable)
        if (const TypeMetaMatierePredefinie* p = MetaMatierePredefinieDeLibelle(ADestination.Libelle))
            ADestination.OrigineCreation = p->Origine;
    ADestination.NumeroPilierDeCompetence = 0;
}

QString TConvertisseurLibelleLongBrevet2009::GetLibelleLong(const QString& ALibelle,
                                                            const QString& ALibelleLong) const {
    for (int rang : RangsLibelleLong2009)
        if (MemeLibelle(ALibelle, Predefinies[rang].Libelle))
            return QString::fromUtf16(Predefinies[rang].LibelleLong);
    return ALibelleLong;
}

void TConvertisseurAffectectationPilierDeCompetenceAvant12::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* groupes = static_cast<TXiMetaMatiere*>(TableNetDansBase<TXiMetaMatiere>(FBase));
    if (!groupes)
        return;
    TCardinalDynArray numeros = groupes->Numeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        TypeMetaMatiere groupe;
        if (!groupes->LireArticleSiExiste(numero, groupe))
            continue;
        const TypeMetaMatierePredefinie* p = MetaMatierePredefinieDeLibelle(groupe.Libelle);
        if (!p)
            continue;
        try {
            groupe.NumeroPilierDeCompetence = PilierDeCode(FBase, QString::fromUtf16(p->CodePilier));
            groupes->Modifier(numero, groupe);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Groupe de matières %1 : pilier non affecté : %2").arg(groupe.Libelle, e.Message()));
        }
    }
}

void ApresInstanciationMetaMatiere(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet || ANetBase->GenreProduit() != POV_KORVANE)
        return;
    const TypeVersion version = ANetBase->GetVersionBase();
    if (!(version < TypeVersion({12}, QString())))
        return;
    if (version < TypeVersion({11, 0, 1, 0}, QString()))
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(NomConvertisseurLibelleLongBrevet2009),
            IPtr<IInterface>(Creer<TConvertisseurLibelleLongBrevet2009>()->Interface()));
    auto* base = dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi());
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurPilierMetaMatiere),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                             Creer<TConvertisseurAffectectationPilierDeCompetenceAvant12>(base))));
}

// --- The built-in groups

uint32_t TGestionnaireArticlesInitiauxMetaMatiere::TrouverOuCreer(bool ASansCreation, const QString& ALibelle,
                                                                  TypeOrigineCreationMetaMatiere AOrigine,
                                                                  const QString& ACodePilier,
                                                                  const QString& ALibelleLong) {
    auto* groupes = static_cast<TXiMetaMatiere*>(TableNetDansBase<TXiMetaMatiere>(BaseXiAmb()));
    if (!groupes)
        return 0;
    uint32_t numero = groupes->GetNumeroParOrigineCreation(AOrigine);
    if (numero != 0)
        return numero;
    try {
        numero = groupes->GetNumeroParLibelle(ALibelle);
        if (numero == 0 && !ASansCreation) {
            TypeMetaMatiere g;
            groupes->InitialiserArticle(g);
            g.Libelle = ALibelle;
            g.LibelleLong = ALibelleLong;
            g.NumeroPilierDeCompetence = PilierDeCode(BaseXiAmb(), ACodePilier);
            numero = groupes->Creer(g);
        }
        if (numero != 0) {
            TypeMetaMatiere g;
            groupes->LireArticle(numero, g);
            g.OrigineCreation = AOrigine;
            groupes->Modifier(numero, g);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Groupe de matières %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxMetaMatiere::DeclarerArticlesParDefaut(bool ASansCreation) {
    for (const TypeMetaMatierePredefinie& p : Predefinies)
        TrouverOuCreer(ASansCreation, QString::fromUtf16(p.Libelle), p.Origine, QString::fromUtf16(p.CodePilier),
                       QString::fromUtf16(p.LibelleLong));
}

} // namespace vsm
