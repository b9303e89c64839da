// The stored form of the students' competence validations: the layout of each
// file and its width, the validator taken by its kind, the lock date and the
// old codes of older grades files, and the merge of the per-period
// validations of grades files before 12.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_InfosBrevetEleve.h"
#include "model/stored/NetTableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

constexpr char16_t Section[] = u"RELATIONELEVECOMPETENCE";

class NetRelationEleveCompetence : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiRelationEleveCompetence& Validations() { return FBase.Xi<TXiRelationEleveCompetence>(); }

    uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, TypeChoixValidationCompetence AActifPour) {
        TypeNiveauDAcquisition n;
        TXiNiveauDAcquisition::NiveauInitial(AOrigine, n);
        n.ActifPour = AActifPour;
        return FBase.Xi<TXiNiveauDAcquisition>().Creer(n);
    }
    uint32_t Periode(TypeNotationTrimestrielle ATrimestre) {
        auto& t = FBase.Xi<TXiPeriodeNotation>();
        TypePeriodeNotation p;
        t.InitialiserArticle(p);
        p.Libelle = QStringLiteral("Trimestre %1").arg(int(ATrimestre) + 1);
        p.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Trimestrielle;
        p.InfosPeriodeNotation.NotationTrimestrielle = ATrimestre;
        return t.Creer(p);
    }
    // A student, a competence and the student's assessment of a pillar at a
    // level: what every validation refers to.
    void References() {
        FEleve = FArticles.Eleve(QStringLiteral("Alice"));
        auto& competences = FBase.Xi<TXiCompetence>();
        TypeCompetence c;
        competences.InitialiserArticle(c);
        c.IdCompetence = QStringLiteral("C1");
        c.Libelle = QStringLiteral("Lire");
        // As read from a file: a competence needs no element of a pillar then.
        c.Ident = 700;
        competences.DefinirDernierIdent(700);
        FCompetence = competences.AjouterArticle(&c);
        TypePalier palier;
        FBase.Xi<TXiPalier>().InitialiserArticle(palier);
        palier.Code = QStringLiteral("P3");
        palier.Libelle = QStringLiteral("Palier 3");
        palier.Ordre = 3;
        TypePilierDeCompetence pilier;
        FBase.Xi<TXiPilierDeCompetence>().InitialiserArticle(pilier);
        pilier.Code = QStringLiteral("LANGFRANC");
        pilier.Ordre = 1;
        auto& relations = FBase.Xi<TXiRelationElevePilierDeCompetence>();
        TypeRelationElevePilierDeCompetence r;
        relations.InitialiserArticle(r);
        r.NumeroEleve = FEleve;
        r.NumeroPilierDeCompetence = FBase.Xi<TXiPilierDeCompetence>().Creer(pilier);
        r.NumeroPalier = FBase.Xi<TXiPalier>().Creer(palier);
        FRelation = relations.Creer(r);
    }
    template <class TNetRec>
    void RemplirReferences(TNetRec& ASource) {
        ASource.IdentEleve = Ident<TXiEleve>(FEleve);
        ASource.IdentCompetence = Ident<TXiCompetence>(FCompetence);
    }
    template <class TNet, class TNetRec>
    TypeRelationEleveCompetence Lire(TNet& ANet, const TNetRec& ASource, IPtr<IErreur>& AErreur) {
        TypeRelationEleveCompetence d;
        Validations().InitialiserArticle(d);
        AErreur = nullptr;
        ANet.ConvertirNetEnType(ASource, d, AErreur, GenreConversionCreation);
        return d;
    }

    uint32_t FEleve = 0;
    uint32_t FCompetence = 0;
    uint32_t FRelation = 0;
};

TEST_F(NetRelationEleveCompetence, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {9, 9}, Section, ""},
                          {POV_KORVANE, {10, 0, 0, 0}, Section, "TNetRelationEleveCompetenceKORAvant12_0_0"},
                          {POV_KORVANE, {11}, Section, "TNetRelationEleveCompetenceKORAvant12_0_0"},
                          {POV_KORVANE, {12}, Section, "TNetRelationEleveCompetenceAvantAmberon"},
                          {POV_KORVANE, {19, 9}, Section, "TNetRelationEleveCompetenceAvantAmberon"},
                          {POV_KORVANE, {21, 5}, Section, "TNetRelationEleveCompetenceKORAvant22_0_0"},
                          {POV_KORVANE, {22}, Section, "TNetRelationEleveCompetence"},
                          {POV_AMBERON, {19}, Section, ""},
                          {POV_AMBERON, {20, 0, 0, 0}, Section, "TNetRelationEleveCompetence"},
                          {POV_TEV, {21}, Section, "TNetRelationEleveCompetence"},
                          {POV_SN, {5}, Section, "TNetRelationEleveCompetence"}});
    struct Cas {
        std::vector<uint8_t> Version;
        int64_t Taille;
    };
    for (const Cas& c : {Cas{{11}, 43}, Cas{{15}, 26}, Cas{{21}, 34}, Cas{{22}, 42}}) {
        Instancier(POV_KORVANE, V(c.Version));
        TNetXi* net = Net(Section);
        ASSERT_NE(net, nullptr) << int(c.Version[0]);
        int64_t taille = 0;
        if (c.Version[0] == 11)
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveCompetenceKORAvant12_0_0());
        else if (c.Version[0] == 15)
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveCompetenceAvantAmberon());
        else if (c.Version[0] == 21)
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveCompetenceKORAvant22_0_0());
        else
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveCompetence());
        EXPECT_EQ(taille, c.Taille) << int(c.Version[0]);
    }
}

TEST_F(NetRelationEleveCompetence, TheValidatorIsTakenByItsKindBothWays) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetRelationEleveCompetence>(Section);
    ASSERT_NE(net, nullptr);
    References();
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        uint32_t Numero;     // in memory
        uint32_t Ident;      // stored
        uint32_t NumeroLu;   // what reading Ident gives
        const char* Message; // the one error expected, empty for none
    };
    const Cas cas[] = {
        {"teacher", tGI_Professeur, professeur, Ident<TXiProfesseur>(professeur), professeur, ""},
        {"staff member", tGI_Personnel, personnel, Ident<TXiPersonnel>(personnel), personnel, ""},
        {"administrative: nobody, whatever is held", tGI_Administratif, 7, 7, 0, ""},
        {"inspector", tGI_Inspecteur, 7, 7, 0, "Individu inexistant"},
        {"kind outside the enumeration", 6, 7, 7, 0, "Individu inexistant"},
        {"teacher of no article", tGI_Professeur, 999, 999, 0, "IDENT = 999"},
    };
    for (const Cas& c : cas) {
        TypeNetRelationEleveCompetence s;
        RemplirReferences(s);
        s.IdentRelationElevePilier = Ident<TXiRelationElevePilierDeCompetence>(FRelation);
        s.GenreIndividu = TypeGenreIndividu(c.Genre);
        s.IdentIndividu = c.Ident;
        IPtr<IErreur> e;
        const TypeRelationEleveCompetence lu = Lire(*net, s, e);
        EXPECT_EQ(lu.NumeroIndividu, c.NumeroLu) << c.Nom;
        EXPECT_EQ(lu.NumeroRelationElevePilier, FRelation) << c.Nom;
        const QString messages = Messages(e).join(QLatin1Char('|'));
        if (*c.Message)
            EXPECT_TRUE(messages.contains(QLatin1String(c.Message))) << c.Nom << ": " << messages.toStdString();
        else
            EXPECT_FALSE(e) << c.Nom << ": " << messages.toStdString();

        if (c.Genre == tGI_Professeur && c.Numero == 999)
            continue; // no such number to write
        TypeRelationEleveCompetence m = lu;
        m.GenreIndividu = TypeGenreIndividu(c.Genre);
        m.NumeroIndividu = c.Numero;
        TypeNetRelationEleveCompetence ecrit;
        IPtr<IErreur> ee;
        net->ConvertirTypeEnNet(m, ecrit, ee, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.IdentIndividu, c.NumeroLu ? c.Ident : 0u) << c.Nom;
        EXPECT_EQ(bool(ee), bool(*c.Message)) << c.Nom;
    }
}

TEST_F(NetRelationEleveCompetence, GradesFilesBefore22TakeTheValidationDateAsLockDate) {
    Instancier(POV_KORVANE, V({21, 5}));
    auto* net = Net<TNetRelationEleveCompetenceKORAvant22_0_0>(Section);
    ASSERT_NE(net, nullptr);
    References();
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    TypeNetRelationEleveCompetenceKORAvant22_0_0 s;
    RemplirReferences(s);
    s.IdentRelationElevePilier = Ident<TXiRelationElevePilierDeCompetence>(FRelation);
    s.DateEvaluation = 45000.5;
    s.Importee = true;
    s.GenreIndividu = tGI_Professeur;
    s.IdentIndividu = Ident<TXiProfesseur>(professeur);
    IPtr<IErreur> e;
    const TypeRelationEleveCompetence lu = Lire(*net, s, e);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lu.DateEvaluation, 45000.5);
    EXPECT_EQ(lu.DateVerrou, 45000.5);
    EXPECT_TRUE(lu.Importee);
    EXPECT_EQ(lu.NumeroIndividu, professeur);
}

TEST_F(NetRelationEleveCompetence, GradesFilesBefore20GiveTheLevelOfTheOldCodeOfferedForItems) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetRelationEleveCompetenceAvantAmberon>(Section);
    ASSERT_NE(net, nullptr);
    References();
    const uint32_t acquis = Niveau(OCNDA_Acquis, 0);
    const uint32_t absent = Niveau(OCNDA_Absent, ChoixValidation(tGVC_Item));
    struct Cas {
        uint8_t Code;
        uint32_t Niveau;
    };
    for (const Cas& c :
         {Cas{TEC_Acquis, acquis}, Cas{TEC_Absent, absent}, Cas{TEC_NonRempli, 0}, Cas{TEC_ValMultiple, 0}}) {
        TypeNetRelationEleveCompetenceAvantAmberon s;
        RemplirReferences(s);
        s.IdentRelationElevePilier = Ident<TXiRelationElevePilierDeCompetence>(FRelation);
        s.Evaluation = c.Code;
        s.DateEvaluation = 44000;
        IPtr<IErreur> e;
        const TypeRelationEleveCompetence lu = Lire(*net, s, e);
        EXPECT_FALSE(e) << int(c.Code) << ": " << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lu.NumeroNiveauDAcquisition, c.Niveau) << int(c.Code);
        EXPECT_EQ(lu.DateVerrou, 44000.0);
        EXPECT_EQ(lu.GenreIndividu, tGI_Administratif);
        EXPECT_EQ(lu.NumeroIndividu, 0u);
    }
    EXPECT_TRUE(FBase.Xi<TXiNiveauDAcquisition>().EstActifPourItem(acquis)) << "the level is now offered for items";
}

TEST_F(NetRelationEleveCompetence, OnlyGradesFilesBefore12ReadWithConvertersGetTheMergingConverter) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool AvecConvertisseurs;
        bool Attendu;
    };
    const Cas cas[] = {{POV_KORVANE, {11}, true, true},
                       {POV_KORVANE, {11}, false, false},
                       {POV_KORVANE, {12}, true, false},
                       {POV_KORVANE, {9}, true, false},
                       {POV_AMBERON, {11}, true, false}};
    for (const Cas& c : cas) {
        essai::TBaseNetEssai base;
        if (c.AvecConvertisseurs)
            base.FNetBase->CreerConvertisseurs();
        base.Instancier(c.Produit, V(c.Version));
        const bool present =
            base.FNetBase->Convertisseurs() &&
            base.FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurEleveCompetenceAvantKor12));
        EXPECT_EQ(present, c.Attendu) << int(c.Produit) << " " << int(c.Version[0]) << " " << c.AvecConvertisseurs;
    }
}

// Which (period, level) is kept for one key, record after record.
TEST_F(NetRelationEleveCompetence, TheMergeKeepsTheYearThenTheLatestPeriodAndNeverAnEmptyOne) {
    auto& annee = FBase.ParametresAnnee();
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre, 45001);
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, 45002);
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PeriodeContinue, 45009);
    const uint32_t t1 = Periode(TypeNotationTrimestrielle::Trimestre1);
    const uint32_t t2 = Periode(TypeNotationTrimestrielle::Trimestre2);
    ASSERT_LT(t1, t2);
    struct Enregistrement {
        uint32_t Periode, Niveau;
    };
    struct Cas {
        const char* Nom;
        std::vector<Enregistrement> Lus;
        uint32_t Niveau;
        TDateTime Date;
    };
    const Cas cas[] = {
        {"a later period wins", {{t1, 1}, {t2, 2}}, 2, 45002},
        {"an earlier period does not", {{t2, 2}, {t1, 1}}, 2, 45002},
        {"the year wins over any period", {{t2, 2}, {0, 3}, {t1, 1}}, 3, 45009},
        {"the last year read wins", {{0, 3}, {0, 4}}, 4, 45009},
        {"an empty one never replaces", {{t1, 1}, {t2, 0}}, 1, 45001},
        {"an empty year read first stays", {{0, 0}, {t1, 1}, {t2, 2}}, 0, 45009},
        {"an empty period read first gives way", {{t1, 0}, {t2, 2}}, 2, 45002},
    };
    for (const Cas& c : cas) {
        IPtr<TConvertisseurEleveCompetenceAvantKor12> convertisseur(
            Creer<TConvertisseurEleveCompetenceAvantKor12>(&FBase));
        for (const Enregistrement& l : c.Lus)
            convertisseur->MemoriserEvaluation(10, 20, l.Niveau, l.Periode, 30);
        TDateTime date = -1;
        uint32_t niveau = 99;
        ASSERT_TRUE(convertisseur->ChercherEvaluationRetenue(10, 20, 30, date, niveau)) << c.Nom;
        EXPECT_EQ(niveau, c.Niveau) << c.Nom;
        EXPECT_EQ(date, c.Date) << c.Nom;
        EXPECT_FALSE(convertisseur->ChercherEvaluationRetenue(10, 20, 31, date, niveau)) << c.Nom;
    }
}

TEST_F(NetRelationEleveCompetence, PerPeriodValidationsOfAGradesFileBefore12BecomeOne) {
    FBase.ParametresAnnee().SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, 45100);
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12));
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetRelationEleveCompetenceKORAvant12_0_0>(Section);
    ASSERT_NE(net, nullptr);
    ASSERT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurEleveCompetenceAvantKor12)));
    References();
    const uint32_t acquis = Niveau(OCNDA_Acquis, ChoixValidation(tGVC_Item));
    const uint32_t nonAcquis = Niveau(OCNDA_NonAcquis, ChoixValidation(tGVC_Item));
    const uint32_t t1 = Periode(TypeNotationTrimestrielle::Trimestre1);
    const uint32_t t2 = Periode(TypeNotationTrimestrielle::Trimestre2);
    // The pillar assessments' old idents, as their table's reading recorded them.
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12), 77,
                                        Ident<TXiRelationElevePilierDeCompetence>(FRelation));

    TypeNetRelationEleveCompetenceKORAvant12_0_0 s;
    RemplirReferences(s);
    s.Ident = 1;
    s.IdentRelationElevePilier = 77;
    s.IdentPeriode = Ident<TXiPeriodeNotation>(t1);
    s.Evaluation = TEC_Acquis;
    s.IdentProfesseur = 555;
    s.IdentObservation = 666;
    IPtr<IErreur> e;
    TypeRelationEleveCompetence premier = Lire(*net, s, e);
    ASSERT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(premier.NumeroRelationElevePilier, FRelation);
    EXPECT_EQ(premier.NumeroNiveauDAcquisition, acquis);
    EXPECT_EQ(premier.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(premier.NumeroIndividu, 0u);
    const uint32_t article = Validations().AjouterArticle(&premier);
    ASSERT_NE(article, 0u);

    // The second period's record is refused, its level kept by the converter.
    s.Ident = 2;
    s.IdentPeriode = Ident<TXiPeriodeNotation>(t2);
    s.Evaluation = TEC_NonAcquis;
    try {
        Lire(*net, s, e);
        ADD_FAILURE() << "the second record of the key is refused";
    } catch (const EExceptionDeserialisationArticle& x) {
        ASSERT_TRUE(x.Resultat());
        EXPECT_EQ(x.Resultat()->Message(),
                  QStringLiteral("Conversion RelationEleveCompetence Avant K12 => doublon d'article possible"));
    }
    // An assessment without translation is an error, and records nothing.
    s.Ident = 3;
    s.IdentRelationElevePilier = 78;
    Lire(*net, s, e);
    EXPECT_TRUE(e);

    IPtr<IErreur> post = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(post) << Messages(post).join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(Validations().NombreArticles(), 1u);
    TypeRelationEleveCompetence fusionne;
    Validations().LireArticle(article, fusionne);
    EXPECT_EQ(fusionne.NumeroNiveauDAcquisition, nonAcquis);
    EXPECT_EQ(fusionne.DateEvaluation, 45100.0) << "the end of the second trimester, the date being 0";
}

} // namespace
} // namespace vsm
