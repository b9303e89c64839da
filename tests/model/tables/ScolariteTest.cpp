// Levels, formations, brevet series and the national definition of the brevet.

#include "model/settings/ParametresPrevisionnel.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/UtilitaireAmb_DefinitionBrevet.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Scolarite : public testing::Test {
protected:
    Scolarite() : FBase(TablesAmb(), {{"TParametresPrevisionnel", &FPrevisionnel}}) {}

    TXiNiveau& Niveaux() { return FBase.Xi<TXiNiveau>("Niveau"); }
    TXiMEF& MEFs() { return FBase.Xi<TXiMEF>("MEF"); }
    TXiExamenScolaire& Series() { return FBase.Xi<TXiExamenScolaire>("ExamenScolaire"); }

    uint32_t Niveau(const char* ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
        TypeNiveau n;
        Niveaux().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        n.OrigineCreation = AOrigine;
        return Niveaux().Creer(n);
    }
    // The seven standard levels found or made and recorded, as the loading does.
    std::vector<uint32_t> NiveauxStandards() {
        const char* libelles[] = {"6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE"};
        std::vector<uint32_t> r;
        for (uint32_t k = 1; k <= 7; ++k) {
            r.push_back(Niveau(libelles[k - 1], TypeOrigineCreationNiveau(k)));
            Niveaux().SetNiveauStandard(k, r.back());
        }
        return r;
    }
    uint32_t MEF(const char* ACode, uint32_t ANiveau, const char* ACode2 = "") {
        TypeMEF m;
        MEFs().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        m.Code2 = QString::fromUtf8(ACode2);
        m.NumeroNiveau = ANiveau;
        return MEFs().Creer(m);
    }
    // The twenty predefined series, made from the national definition and protected.
    std::vector<uint32_t> SeriesPredefinies() {
        std::vector<uint32_t> r;
        for (std::size_t k = 0; k < NombreBrevets; ++k) {
            TypeExamenScolaire s;
            Series().InitialiserArticle(s);
            s.OrigineCreation = OriginesExamensBrevet[k];
            s.Abreviation = QString::fromUtf16(AbreviationsBrevet[k]);
            s.LibelleCourt = QString::fromUtf16(LibellesCourtsBrevet[k]);
            s.LibelleLong = QString::fromUtf16(LibellesLongsBrevet[k]);
            s.LibelleOption = QString::fromUtf16(LibellesOptionsBrevet[k]);
            r.push_back(Series().Creer(s));
            Series().ProtegerArticle(r.back());
        }
        return r;
    }

    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
};

TEST_F(Scolarite, NouveauNiveau) {
    TypeNiveau n;
    Niveaux().InitialiserArticle(n);
    EXPECT_EQ(n.OrigineCreation, OCN_Utilisateur);
    for (int etape : {Etape1, Etape2}) {
        EXPECT_EQ(n.OptionsDemandeFamille[etape], 63);
        EXPECT_EQ(n.OptionsDecisionOrientation[etape], 30);
        EXPECT_EQ(n.NombreMaxDemandeFamille[etape], 4);
    }
    const uint32_t niveau = Niveau("CAP");
    EXPECT_EQ(Niveaux().GetNombreMaxDemandeFamille(niveau, Etape2), 4);
    EXPECT_EQ(Niveaux().GetNombreMaxDemandeFamille(niveau + 1, Etape1), 0);
}

TEST_F(Scolarite, NiveauxStandardsParOrigine) {
    // Nothing recorded yet: no level is of collège, not even 0.
    EXPECT_FALSE(Niveaux().EstNiveauCollege(0));
    EXPECT_EQ(Niveaux().GetNumeroSixieme(), 0u);

    const std::vector<uint32_t> s = NiveauxStandards();
    const uint32_t cap = Niveau("CAP");
    const uint32_t sansLibelle = Niveau("");
    EXPECT_THROW(Niveau("Autre sixième", OCN_Pre_6EME), EExceptionCreationImpossible);
    EXPECT_THROW(Niveau("cap"), EExceptionCreationImpossible);

    TXiNiveau& t = Niveaux();
    EXPECT_EQ((std::vector<uint32_t>{t.GetNumeroSixieme(), t.GetNumeroCinquieme(), t.GetNumeroQuatrieme(),
                                     t.GetNumeroTroisieme(), t.GetNumeroSeconde(), t.GetNumeroPremiere(),
                                     t.GetNumeroTerminale()}),
              s);
    EXPECT_EQ(t.GetNumeroParOrigine(0), 0u);
    EXPECT_EQ(t.GetNumeroParOrigine(8), 0u);
    EXPECT_EQ(t.GetNiveauDeAnneeBrevet(Quatrieme), s[2]);
    EXPECT_EQ(t.GetNiveauDeAnneeBrevet(Troisieme), s[3]);
    EXPECT_EQ(t.GetNumeroParLibelle(QStringLiteral("cap")), cap);
    EXPECT_EQ(t.GetNumeroParLibelle(QString()), sansLibelle);
    EXPECT_EQ(t.GetNumeroNiveauSansLibelle(), sansLibelle);
    EXPECT_EQ(t.GetNumeroParLibelleNonVide(QString()), 0u);

    struct Cas {
        uint32_t numero;
        bool college, lycee, premiere, terminale, modifiable;
    };
    const Cas cas[] = {
        {s[0], true, false, false, false, false}, {s[3], true, false, false, false, false},
        {s[4], false, true, false, false, false}, {s[5], false, true, true, false, false},
        {s[6], false, true, false, true, false},  {cap, false, false, false, false, true},
        {0, false, false, false, false, false},   {cap + 10, false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(t.EstNiveauCollege(c.numero), c.college) << c.numero;
        EXPECT_EQ(t.EstNiveauLycee(c.numero), c.lycee) << c.numero;
        EXPECT_EQ(t.EstPremiere(c.numero), c.premiere) << c.numero;
        EXPECT_EQ(t.EstTerminale(c.numero), c.terminale) << c.numero;
        EXPECT_EQ(t.EstModifiable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(t.EstSupprimable(c.numero), c.modifiable) << c.numero;
    }
}

TEST_F(Scolarite, NiveauxStandardsEnregistres) {
    TXiNiveau& t = Niveaux();
    // Rank of 0: the first rank still unrecorded.
    EXPECT_EQ(t.GetRangNiveauStandard(0), 1u);
    const std::vector<uint32_t> s = NiveauxStandards();
    const uint32_t cap = Niveau("CAP 1");
    EXPECT_EQ(t.GetRangNiveauStandard(0), 0u);
    EXPECT_EQ(t.GetRangNiveauStandard(s[3]), 4u);
    EXPECT_EQ(t.GetRangNiveauStandard(cap), 0u);

    struct Cas {
        const char* libelle;
        int rang; // 0: none
    };
    const Cas cas[] = {{"3e", 4},   {"3A", 4},          {"3ème", 4}, {"2nde", 5}, {"Seconde B", 5}, {"sec", 5},
                       {"tale", 7}, {"Terminale S", 7}, {"6", 1},    {"1ERE", 6}, {"CAP 1", 0},     {"", 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(t.GetNiveauStandardDeLibelle(QString::fromUtf8(c.libelle)), c.rang ? s[c.rang - 1] : 0u) << c.libelle;

    EXPECT_EQ(t.GetLibelle(s[3], true), QStringLiteral("3EME (4)"));
    EXPECT_EQ(t.GetLibelle(s[3], false), QStringLiteral("3EME"));
    EXPECT_EQ(t.GetLibelle(cap, true), QStringLiteral("CAP 1"));
    EXPECT_EQ(t.GetLibelle(cap + 1, true), QString());
    t.SetNiveauStandard(8, cap);
    t.SetNiveauStandard(0, cap);
    EXPECT_EQ(t.GetRangNiveauStandard(cap), 0u);

    // The recorded numbers follow transactions and are forgotten by emptying.
    t.DebuterTransaction();
    t.SetNiveauStandard(4, cap);
    t.Annuler();
    EXPECT_EQ(t.GetRangNiveauStandard(s[3]), 4u);
    t.Vider();
    EXPECT_EQ(t.GetNiveauStandardDeLibelle(QStringLiteral("3A")), 0u);
    EXPECT_EQ(t.GetRangNiveauStandard(0), 1u);
}

TEST_F(Scolarite, OrdreDAffichageDesNiveaux) {
    const uint32_t ab = Niveau("ab");
    const uint32_t troisieme = Niveau("3EME", OCN_Pre_3EME);
    const uint32_t aTiretC = Niveau("a-c");
    const uint32_t sixieme = Niveau("Sixième", OCN_Pre_6EME);
    const uint32_t grand = Niveau("AA");
    // Standard levels by origin, then the school's by label, punctuation counting.
    EXPECT_EQ(Vecteur(Niveaux().IndexOrdreAffichage()->Numeros()),
              (std::vector<uint32_t>{sixieme, troisieme, aTiretC, grand, ab}));
    // The label index sorts words: the hyphen only breaks ties.
    EXPECT_EQ(Vecteur(Niveaux().GetNumerosParLibelle()),
              (std::vector<uint32_t>{troisieme, grand, ab, aTiretC, sixieme}));
}

TEST_F(Scolarite, Formations) {
    const uint32_t troisieme = Niveau("3EME", OCN_Pre_3EME);
    TypeMEF m;
    MEFs().InitialiserArticle(m);
    EXPECT_EQ(m.EffectifParClasse, 30u);
    FPrevisionnel.SetEffectifParClasseParDefaut(24);
    MEFs().InitialiserArticle(m);
    EXPECT_EQ(m.EffectifParClasse, 24u);

    const uint32_t b = MEF("B", troisieme);
    const uint32_t a = MEF("A", troisieme);
    const uint32_t a2 = MEF("A", troisieme, "2");
    const uint32_t libre = MEF("C", 0);
    EXPECT_THROW(MEF("a", 0, ""), EExceptionCreationImpossible);
    EXPECT_THROW(MEF("D", troisieme + 1), EExceptionReferencementInvalide);

    TXiMEF& t = MEFs();
    EXPECT_EQ(t.GetNumeroParCodes(QStringLiteral("a"), QStringLiteral("2")), a2);
    EXPECT_EQ(t.GetNumeroParCodes(QStringLiteral("A"), QStringLiteral("3")), 0u);
    EXPECT_EQ(Vecteur(t.GetNumerosParNiveau(troisieme)), (std::vector<uint32_t>{a, a2, b}));
    EXPECT_EQ(Vecteur(t.GetNumerosParNiveau(0)), std::vector<uint32_t>{libre});
    EXPECT_EQ(t.GetNumeroNiveau(b), troisieme);
    EXPECT_EQ(t.GetNumeroNiveau(libre + 1), 0u);
    EXPECT_EQ(t.GetLibelleLong(libre + 1), QString());

    TypeMEFGEP importee;
    importee.Code = QStringLiteral("103");
    const uint32_t gep = FBase.Xi<TXiMEFGEP>("MEFGEP").Creer(importee);
    TypeMEF depuisImport;
    t.LireArticle(b, depuisImport);
    depuisImport.NumeroMEFGEP = gep;
    t.Modifier(b, depuisImport);
    EXPECT_EQ(Vecteur(t.GetNumerosParMEFGEP(gep)), std::vector<uint32_t>{b});
    // The level of a formation cannot go.
    const uint32_t cap = Niveau("CAP");
    MEF("E", cap);
    EXPECT_THROW(Niveaux().Supprimer(cap), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Scolarite, SeriesDuBrevet) {
    const std::vector<uint32_t> p = SeriesPredefinies();
    TXiExamenScolaire& t = Series();
    TypeExamenScolaire s;
    t.InitialiserArticle(s);
    EXPECT_EQ(s.OrigineCreation, OCES_Utilisateur);
    s.Abreviation = QStringLiteral("Mine");
    s.LibelleCourt = QStringLiteral("de l'établissement");
    s.LibelleLong = QStringLiteral("Série de l'établissement");
    const uint32_t mienne = t.Creer(s);
    s.Abreviation = QStringLiteral("MINE");
    EXPECT_THROW(t.Creer(s), EExceptionCreationImpossible);
    s.OrigineCreation = OCES_Pre_BrevetSPA;
    s.Abreviation = QStringLiteral("Autre");
    EXPECT_THROW(t.Creer(s), EExceptionCreationImpossible);

    for (std::size_t k = 0; k < p.size(); ++k)
        EXPECT_EQ(t.GetNumeroParOrigine(uint32_t(k + 1)), p[k]) << k;
    EXPECT_EQ(t.GetNumeroParOrigine(0), 0u);
    EXPECT_EQ(t.GetNumeroParOrigine(21), 0u);

    struct Cas {
        uint32_t numero;
        bool b2013, pro, agricole, optionAvant2013;
        const char* abreviation;
        const char* libelle;
    };
    const Cas cas[] = {
        {p[0], true, false, false, true, "SG Opt.F", "Série générale avec option facultative"},
        {p[10], true, false, false, false, "SG", "Série générale sans option facultative"},
        {p[5], true, true, false, false, "SP", "Série professionnelle sans option"},
        {p[7], true, true, true, false, "SP Opt.A", "Série professionnelle, option agricole"},
        {p[3], false, false, false, true, "SC DP6", "Série collège option découverte professionnelle"},
        {p[8], false, false, false, false, "ST", "Série technologique, sans option"},
        {p[19], false, false, false, true, "SC DP6", "Série collège option découverte professionnelle"},
        {mienne, false, false, false, false, "Mine", "Série de l'établissement"},
        {mienne + 1, false, false, false, false, "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(t.EstSerieBrevet2013(c.numero), c.b2013) << c.numero;
        EXPECT_EQ(t.EstSerieProfessionnelle(c.numero), c.pro) << c.numero;
        EXPECT_EQ(t.EstSerieProfessionnelleOptionAgricole(c.numero), c.agricole) << c.numero;
        EXPECT_EQ(t.EstSerieAvecOptionAvant2013(c.numero), c.optionAvant2013) << c.numero;
        EXPECT_EQ(t.GetAbreviation(c.numero), QString::fromUtf8(c.abreviation)) << c.numero;
        EXPECT_EQ(t.GetLibelle(c.numero), QString::fromUtf8(c.libelle)) << c.numero;
    }
    EXPECT_EQ(Vecteur(t.GetNumerosSeriesBrevet2013(false)), (std::vector<uint32_t>{p[0], p[5], p[10]}));
    EXPECT_EQ(Vecteur(t.GetNumerosSeriesBrevet2013(true)), (std::vector<uint32_t>{p[0], p[5], p[7], p[10]}));

    EXPECT_FALSE(t.EstModifiable(p[5]));
    EXPECT_FALSE(t.EstSupprimable(p[5]));
    EXPECT_TRUE(t.EstSupprimable(mienne));
    t.Vider();
    EXPECT_TRUE(t.EstModifiable(p[5]));
}

TEST(DefinitionBrevet, SeulesLesQuatreSeriesEnVigueurSontRemplies) {
    TypeTableauEpreuveBrevet tableau;
    for (auto& ligne : tableau)
        for (TypeDonneesEpreuve& d : ligne) {
            d.Ordre = 99;
            d.Code = QStringLiteral("x");
            d.Coefficient = 7;
            d.Facultatif = d.NonCalculee = d.DansSocle = true;
        }
    TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(tableau);

    // Per series: how many subjects, each rank once from 1.
    const std::pair<TypeBrevet, uint32_t> enVigueur[] = {
        {BrevetSCLV2_LATIN, 15}, {BrevetSCLV2_SANSOPTION, 14}, {BrevetSP_LV1, 11}, {BrevetSPA, 10}};
    for (std::size_t b = 0; b < NombreBrevets; ++b) {
        uint32_t attendu = 0;
        for (const auto& [brevet, nombre] : enVigueur)
            if (brevet == b)
                attendu = nombre;
        std::vector<uint32_t> ordres;
        for (std::size_t m = 0; m < NombreMetaMatieresBrevet; ++m) {
            const TypeDonneesEpreuve& d = tableau[m][b];
            EXPECT_EQ(d.Code.isEmpty(), d.Ordre == 0) << m << " " << b;
            if (d.Ordre == 0) {
                EXPECT_EQ(d.Coefficient, CoefficientUn) << m << " " << b;
                EXPECT_FALSE(d.Facultatif || d.NonCalculee || d.DansSocle) << m << " " << b;
            } else {
                ordres.push_back(d.Ordre);
            }
        }
        std::sort(ordres.begin(), ordres.end());
        std::vector<uint32_t> rangs(attendu);
        for (uint32_t i = 0; i < attendu; ++i)
            rangs[i] = i + 1;
        EXPECT_EQ(ordres, rangs) << b;
    }

    struct Cas {
        TypeEnumereMetaMatiereBrevet matiere;
        TypeBrevet brevet;
        uint32_t ordre;
        const char* code;
        uint16_t coefficient;
        bool facultatif, nonCalculee, dansSocle;
    };
    const Cas cas[] = {
        {Option_facultative_Latin, BrevetSCLV2_LATIN, 12, "113", 256, true, false, false},
        {Histoire_Geographie, BrevetSCLV2_SANSOPTION, 12, "121", 256, false, true, false},
        {Socle_Niveau_A2_Langue_Regionale, BrevetSCLV2_SANSOPTION, 14, "130", 256, false, true, true},
        {SP_Sciences_Technologie, BrevetSP_LV1, 7, "108", 512, false, false, false},
        {Decouverte_Professionnelle, BrevetSP_LV1, 8, "110", 768, false, false, false},
        {SPA_Techno_Agri_Tert, BrevetSPA, 7, "109", 768, false, false, false},
        {Vie_Scolaire, BrevetSPA, 8, "112", 256, false, false, false},
    };
    for (const Cas& c : cas) {
        const TypeDonneesEpreuve& d = tableau[c.matiere][c.brevet];
        EXPECT_EQ(d.Ordre, c.ordre) << c.code;
        EXPECT_EQ(d.Code, QString::fromUtf8(c.code));
        EXPECT_EQ(d.Coefficient, c.coefficient) << c.code;
        EXPECT_EQ(d.Facultatif, c.facultatif) << c.code;
        EXPECT_EQ(d.NonCalculee, c.nonCalculee) << c.code;
        EXPECT_EQ(d.DansSocle, c.dansSocle) << c.code;
    }
}

TEST(DefinitionBrevet, LibellesEtOrigines) {
    for (std::size_t k = 0; k < NombreBrevets; ++k)
        EXPECT_EQ(uint32_t(OriginesExamensBrevet[k]), k + 1);
    // The subject groups' origins follow their rows, except two that cross.
    for (std::size_t m = 0; m < NombreMetaMatieresBrevet; ++m) {
        const uint32_t attendu = m == SPA_Techno_Agri_Tert ? 23 : m == SP_Sciences_Technologie ? 22 : m + 1;
        EXPECT_EQ(OriginesMetaMatieresBrevet[m], attendu) << m;
    }
    EXPECT_EQ(QString::fromUtf16(LibellesLongsBrevet[BrevetSP_LV1]),
              QStringLiteral("professionnelle LV1 sans option "));
    EXPECT_EQ(QString::fromUtf16(LibellesMetaMatieresBrevet[Hist_Geo_Ed_civique]),
              QStringLiteral("HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE"));
    EXPECT_EQ(QString::fromUtf16(CodesPiliersMetaMatieresBrevet[Socle_Niveau_A2_Langue_Regionale]),
              QStringLiteral("LVE-A2"));
    EXPECT_EQ(QString::fromUtf16(LibellesOptionsBrevet[BrevetSPA]), QString());
}

} // namespace
} // namespace vsm
