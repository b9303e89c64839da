// The stored forms of how a student is assessed on the competence reference:
// the layout of each file and its width, the old codes of grades files before
// 20, the old pillars of grades files before 12 split and merged, the
// assessor and the evaluation taken by their kinds, the converter of the
// sub-items once such a file is read, and the pillars' converter they use.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_InfosBrevetEleve.h"
#include "model/stored/NetTableAmb_PilierDeCompetence.h"
#include "model/stored/NetTableAmb_RelationEleveCompetence.h"
#include "model/stored/NetTableAmb_RelationEleveElementPilier.h"
#include "model/stored/NetTableAmb_RelationElevePilierDeCompetence.h"
#include "model/stored/NetTableAmb_RelationEleveSousItem.h"
#include "model/stored/NetTableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveSousItem.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_SousItem.h"
#include "platform/rtl/Exceptions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/CompetencesEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

constexpr char16_t SectionPilier[] = u"RELATIONELEVEPILIERDECOMPETENCE";
constexpr char16_t SectionElement[] = u"RELATIONELEVEELEMENTPILIER";
constexpr char16_t SectionSousItem[] = u"RELATIONELEVESOUSITEM";
constexpr char16_t SectionEvaluationEleve[] = u"RELATIONEVALUATIONELEVE";
constexpr char16_t SectionEvaluationSousItem[] = u"RELATIONEVALUATIONSOUSITEM";

class NetRelationsElevePilier : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiRelationElevePilierDeCompetence& Relations() { return FBase.Xi<TXiRelationElevePilierDeCompetence>(); }

    uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, TypeChoixValidationCompetence AActifPour) {
        TypeNiveauDAcquisition n;
        TXiNiveauDAcquisition::NiveauInitial(AOrigine, n);
        n.ActifPour = AActifPour;
        return FBase.Xi<TXiNiveauDAcquisition>().Creer(n);
    }
    uint32_t Competence(const QString& AId) {
        auto& t = FBase.Xi<TXiCompetence>();
        TypeCompetence c;
        t.InitialiserArticle(c);
        c.IdCompetence = AId;
        c.Libelle = AId;
        c.Ordre = t.NombreArticles() + 1;
        // As read from a file: a competence needs no element of a pillar then.
        c.Ident = 700 + c.Ordre;
        t.DefinirDernierIdent(c.Ident);
        return t.AjouterArticle(&c);
    }
    uint32_t SousItem(const QString& AId) {
        auto& t = FBase.Xi<TXiSousItem>();
        TypeSousItem s;
        t.InitialiserArticle(s);
        s.IdSousItem = AId;
        s.Libelle = AId;
        return t.Creer(s);
    }
    uint32_t RelationPilier(uint32_t AEleve) {
        if (!FPilier) {
            FPilier = essai::CreerPilier(FBase, QStringLiteral("LANGFRANC"), 1);
            FPalier = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
        }
        TypeRelationElevePilierDeCompetence r;
        Relations().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = FPilier;
        r.NumeroPalier = FPalier;
        return Relations().Creer(r);
    }
    static QString Texte(const IPtr<IErreur>& AErreur) { return Messages(AErreur).join(QLatin1Char('|')); }

    uint32_t FPilier = 0;
    uint32_t FPalier = 0;
};

TEST_F(NetRelationsElevePilier, EachFileGetsTheLayoutsOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_KORVANE, {9}, SectionPilier, ""},
         {POV_KORVANE, {10, 0, 0, 0}, SectionPilier, "TNetRelationElevePilierDeCompetenceKORAvant12_0_0"},
         {POV_KORVANE, {12}, SectionPilier, "TNetRelationElevePilierDeCompetenceAvantAmberon"},
         {POV_KORVANE, {20}, SectionPilier, "TNetRelationElevePilierDeCompetence"},
         {POV_TEV, {19}, SectionPilier, ""},
         {POV_TEV, {20, 0, 0, 0}, SectionPilier, "TNetRelationElevePilierDeCompetence"},
         {POV_KORVANE, {11}, SectionElement, ""},
         {POV_KORVANE, {12, 0, 0, 0}, SectionElement, "TNetRelationEleveElementPilierAvantAmberon"},
         {POV_KORVANE, {20}, SectionElement, "TNetRelationEleveElementPilier"},
         {POV_KORVANE, {11}, SectionSousItem, ""},
         {POV_KORVANE, {19}, SectionSousItem, "TNetRelationEleveSousItemAvantAmberon"},
         {POV_KORVANE, {21, 0, 0, 0}, SectionSousItem, "TNetRelationEleveSousItemAvant22"},
         {POV_AMBERON, {21, 0, 0, 0}, SectionSousItem, "TNetRelationEleveSousItem"},
         {POV_KORVANE, {22}, SectionSousItem, "TNetRelationEleveSousItem"},
         {POV_KORVANE, {11}, SectionEvaluationEleve, ""},
         {POV_KORVANE, {12, 0, 0, 0}, SectionEvaluationEleve, "TNetRelationEvaluationEleveAvantAmberon"},
         {POV_SN, {1}, SectionEvaluationEleve, "TNetRelationEvaluationEleve"},
         {POV_KORVANE, {5}, SectionEvaluationSousItem, "TNetRelationEvaluationSousItemAvantAmberon"},
         {POV_KORVANE, {20}, SectionEvaluationSousItem, "TNetRelationEvaluationSousItem"},
         {POV_AMBERON, {19}, SectionEvaluationSousItem, ""}});
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char16_t* Section;
        int64_t Taille;
    };
    const Cas cas[] = {{POV_KORVANE, {11}, SectionPilier, 21},
                       {POV_KORVANE, {22}, SectionSousItem, 41},
                       {POV_KORVANE, {21}, SectionSousItem, 33},
                       {POV_KORVANE, {15}, SectionSousItem, 25},
                       {POV_KORVANE, {20}, SectionEvaluationSousItem, 17},
                       {POV_KORVANE, {15}, SectionEvaluationSousItem, 16}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(c.Section);
        ASSERT_NE(net, nullptr);
        int64_t taille = -1;
        if (dynamic_cast<TNetRelationElevePilierDeCompetenceKORAvant12_0_0*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationElevePilierDeCompetenceKORAvant12_0_0());
        else if (dynamic_cast<TNetRelationEleveSousItem*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveSousItem());
        else if (dynamic_cast<TNetRelationEleveSousItemAvant22*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveSousItemAvant22());
        else if (dynamic_cast<TNetRelationEleveSousItemAvantAmberon*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEleveSousItemAvantAmberon());
        else if (dynamic_cast<TNetRelationEvaluationSousItem*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEvaluationSousItem());
        else if (dynamic_cast<TNetRelationEvaluationSousItemAvantAmberon*>(net))
            taille = essai::TailleEnregistrementNet(*net, TypeNetRelationEvaluationSousItemAvantAmberon());
        EXPECT_EQ(taille, c.Taille) << net->ClassName().toStdString();
    }
}

// The translation of the pillar assessments and the sub-items' converter come
// with every grades file before 12 read with converters, the tables being
// stored or not.
TEST_F(NetRelationsElevePilier, GradesFilesBefore12GetTheTranslationAndTheSubItemConverter) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool AvecConvertisseurs;
        bool Attendu;
    };
    const Cas cas[] = {{POV_KORVANE, {11}, true, true},
                       {POV_KORVANE, {9}, true, true},
                       {POV_KORVANE, {11}, false, false},
                       {POV_KORVANE, {12}, true, false},
                       {POV_AMBERON, {11}, true, false}};
    for (const Cas& c : cas) {
        essai::TBaseNetEssai base;
        if (c.AvecConvertisseurs)
            base.FNetBase->CreerConvertisseurs();
        base.Instancier(c.Produit, V(c.Version));
        TDictionnaireConvertisseurs* d = base.FNetBase->Convertisseurs();
        EXPECT_EQ(d && d->ContainsKey(QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12)), c.Attendu)
            << int(c.Produit) << " " << int(c.Version[0]);
        EXPECT_EQ(d && d->ContainsKey(QString::fromUtf16(NomConvertisseurRelEleveSousItemAvant12)), c.Attendu)
            << int(c.Produit) << " " << int(c.Version[0]);
    }
}

TEST_F(NetRelationsElevePilier, ThePillarsConverterMapsEachOldPillarOnce) {
    IPtr<TConvertisseurPilier> c(Creer<TConvertisseurPilier>());
    c->Ajouter(5, {10, 20});
    EXPECT_THROW(c->Ajouter(5, {11, 21}), EListError);
    TNouvelleClePilPal cle;
    ASSERT_TRUE(c->Chercher(5, cle));
    EXPECT_EQ(cle.IdentPilier, 10u);
    EXPECT_EQ(cle.IdentPalier, 20u);
    cle = {};
    EXPECT_FALSE(c->Chercher(6, cle));
    EXPECT_EQ(cle.IdentPilier, 0u);

    // Registered for grades files before 12 only, the first one kept.
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Attendu;
    };
    for (const Cas& k :
         {Cas{POV_KORVANE, {11, 9}, true}, Cas{POV_KORVANE, {12}, false}, Cas{POV_AMBERON, {11}, false}}) {
        essai::TBaseNetEssai base;
        base.FNetBase->CreerConvertisseurs();
        base.FNetBase->SetGenreProduit(k.Produit);
        base.FNetBase->SetVersion(V(k.Version), false);
        EnregistrerConvertisseurPiliersAvantKor12(base.FNetBase);
        const QString nom = QString::fromUtf16(NomConvertisseurPiliersAvantKor12);
        EXPECT_EQ(base.Convertisseurs().ContainsKey(nom), k.Attendu) << int(k.Version[0]);
        if (!k.Attendu)
            continue;
        ConvertisseurNomme<TConvertisseurPilier>(&base.Convertisseurs(), nom)->Ajouter(1, {2, 3});
        EnregistrerConvertisseurPiliersAvantKor12(base.FNetBase);
        EXPECT_EQ(NouvelleClePilierAvantKor12(base.FNetBase, 1).IdentPalier, 3u) << "the first converter stays";
        EXPECT_EQ(NouvelleClePilierAvantKor12(base.FNetBase, 2).IdentPilier, 0u);
    }
}

TEST_F(NetRelationsElevePilier, OldPillarsOfAGradesFileBefore12AreSplitAndMerged) {
    FBase.ParametresAnnee().SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PeriodeContinue, 45200);
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetRelationElevePilierDeCompetenceKORAvant12_0_0>(SectionPilier);
    ASSERT_NE(net, nullptr);
    const uint32_t acquis = Niveau(OCNDA_Acquis, 0);
    const uint32_t nonAcquis = Niveau(OCNDA_NonAcquis, 0);
    const uint32_t infcom = essai::CreerPilier(FBase, QStringLiteral("INFCOM"), 4);
    const uint32_t p3 = essai::CreerPalier(FBase, QStringLiteral("P3"), 3);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Alice"));
    // The old pillars 5 ("INFCOM") and 6 ("B2I Collège") both become INFCOM at P3.
    EnregistrerConvertisseurPiliersAvantKor12(FNetBase);
    auto* piliers = ConvertisseurNomme<TConvertisseurPilier>(&Convertisseurs(),
                                                             QString::fromUtf16(NomConvertisseurPiliersAvantKor12));
    ASSERT_NE(piliers, nullptr);
    piliers->Ajouter(5, {Ident<TXiPilierDeCompetence>(infcom), Ident<TXiPalier>(p3)});
    piliers->Ajouter(6, {Ident<TXiPilierDeCompetence>(infcom), Ident<TXiPalier>(p3)});
    const QString translation = QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12);

    TypeNetRelationElevePilierDeCompetenceKORAvant12_0_0 s;
    s.Ident = 41;
    s.IdentEleve = Ident<TXiEleve>(eleve);
    s.IdentPilierDeCompetence = 5;
    s.Evaluation = TEC_NonAcquis;
    TypeRelationElevePilierDeCompetence lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    ASSERT_FALSE(e) << Texte(e).toStdString();
    EXPECT_EQ(lu.NumeroPilierDeCompetence, infcom);
    EXPECT_EQ(lu.NumeroPalier, p3);
    EXPECT_EQ(lu.NumeroNiveauDAcquisition, nonAcquis);
    EXPECT_EQ(lu.Date, 0.0) << "not acquired: no date";
    EXPECT_TRUE(lu.Observation.isEmpty());
    EXPECT_EQ(Convertisseurs().Translater(translation, 41), 41u);
    const uint32_t premier = Relations().AjouterArticle(&lu);
    ASSERT_NE(premier, 0u);

    // The same student, pillar and level again, acquired: merged into the first.
    s.Ident = 42;
    s.IdentPilierDeCompetence = 6;
    s.Evaluation = TEC_Acquis;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    EXPECT_EQ(Convertisseurs().Translater(translation, 42), 41u);
    TypeRelationElevePilierDeCompetence fusionne;
    Relations().LireArticle(premier, fusionne);
    EXPECT_EQ(fusionne.NumeroNiveauDAcquisition, acquis);
    EXPECT_EQ(lu.Date, 45200.0) << "an acquired level is dated the end of the continuous year";

    // An old pillar the converter lacks: pillar and level are two errors.
    s.Ident = 43;
    s.IdentPilierDeCompetence = 7;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e).size(), 2) << Texte(e).toStdString();
    EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(lu.NumeroPalier, 0u);
}

// The old codes of grades files before 20 (the low byte of a Cardinal in the
// wider layouts) give their level; for items and evaluations it becomes
// offered for them.
TEST_F(NetRelationsElevePilier, OldCodesOfGradesFilesBefore20GiveTheirLevel) {
    Instancier(POV_KORVANE, V({15}));
    const uint32_t acquis = Niveau(OCNDA_Acquis, 0);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Alice"));
    const uint32_t relation = RelationPilier(eleve);
    struct Cas {
        uint32_t Code;
        uint32_t Niveau;
    };
    for (const Cas& c : {Cas{0x0101, acquis}, Cas{TEC_NonRempli, 0}, Cas{TEC_ValMultiple, 0}}) {
        auto* pilier = Net<TNetRelationElevePilierDeCompetenceAvantAmberon>(SectionPilier);
        ASSERT_NE(pilier, nullptr);
        TypeNetRelationElevePilierDeCompetenceAvantAmberon s;
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.IdentPilierDeCompetence = Ident<TXiPilierDeCompetence>(FPilier);
        s.IdentPalier = Ident<TXiPalier>(FPalier);
        s.Evaluation = c.Code;
        TypeRelationElevePilierDeCompetence lu;
        IPtr<IErreur> e;
        pilier->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e) << Texte(e).toStdString();
        EXPECT_EQ(lu.NumeroNiveauDAcquisition, c.Niveau) << c.Code;
    }
    EXPECT_FALSE(FBase.Xi<TXiNiveauDAcquisition>().EstActifPourItem(acquis)) << "a pillar's level is only given";

    auto* element = Net<TNetRelationEleveElementPilierAvantAmberon>(SectionElement);
    ASSERT_NE(element, nullptr);
    TypeNetRelationEleveElementPilierAvantAmberon se;
    se.Evaluation = 0x0201;
    TypeRelationEleveElementPilier le;
    IPtr<IErreur> e;
    element->ConvertirDepuisStockage(&se, &le, e, false);
    EXPECT_EQ(le.NumeroNiveauDAcquisition, acquis);
    EXPECT_TRUE(FBase.Xi<TXiNiveauDAcquisition>().EstActifPourItem(acquis));

    auto* evaluation = Net<TNetRelationEvaluationEleveAvantAmberon>(SectionEvaluationEleve);
    ASSERT_NE(evaluation, nullptr);
    TypeNetRelationEvaluationEleveAvantAmberon sv;
    sv.Evaluation = TEC_Acquis;
    TypeRelationEvaluationEleve lv;
    evaluation->ConvertirDepuisStockage(&sv, &lv, e, false);
    EXPECT_EQ(lv.NumeroNiveauDAcquisition, acquis);
    EXPECT_TRUE(FBase.Xi<TXiNiveauDAcquisition>().EstActifPourEvaluation(acquis));

    auto* sousItem = Net<TNetRelationEleveSousItemAvantAmberon>(SectionSousItem);
    ASSERT_NE(sousItem, nullptr);
    TypeNetRelationEleveSousItemAvantAmberon ss;
    ss.IdentEleve = Ident<TXiEleve>(eleve);
    ss.IdentSousItem = Ident<TXiSousItem>(SousItem(QStringLiteral("S1")));
    ss.IdentRelationElevePilier = Ident<TXiRelationElevePilierDeCompetence>(relation);
    ss.Evaluation = TEC_Acquis;
    ss.Date = 44321;
    TypeRelationEleveSousItem ls;
    sousItem->ConvertirDepuisStockage(&ss, &ls, e, false);
    EXPECT_FALSE(e) << Texte(e).toStdString();
    EXPECT_EQ(ls.NumeroNiveauDAcquisition, acquis);
    EXPECT_EQ(ls.DateVerrou, 44321.0);
    EXPECT_EQ(ls.GenreIndividu, tGI_Administratif);
}

TEST_F(NetRelationsElevePilier, TheAssessorOfASubItemIsTakenByItsKind) {
    Instancier(POV_KORVANE, V({21, 0, 0, 0}));
    auto* net = Net<TNetRelationEleveSousItemAvant22>(SectionSousItem);
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Alice"));
    const uint32_t relation = RelationPilier(eleve);
    const uint32_t sousItem = SousItem(QStringLiteral("S1"));
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {{tGI_Professeur, Ident<TXiProfesseur>(professeur), professeur, false},
                       {tGI_Administratif, 12, 0, false},
                       {tGI_Inspecteur, 12, 0, true}};
    for (const Cas& c : cas) {
        TypeNetRelationEleveSousItemAvant22 s;
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.IdentSousItem = Ident<TXiSousItem>(sousItem);
        s.IdentRelationElevePilier = Ident<TXiRelationElevePilierDeCompetence>(relation);
        s.Date = 44500;
        s.GenreIndividu = TypeGenreIndividu(c.Genre);
        s.IdentIndividu = c.Ident;
        TypeRelationEleveSousItem lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.NumeroIndividu, c.Numero) << int(c.Genre);
        EXPECT_EQ(lu.DateVerrou, 44500.0);
        if (c.Erreur)
            EXPECT_EQ(Texte(e), QStringLiteral("Individu inexistant"));
        else
            EXPECT_FALSE(e) << Texte(e).toStdString();
    }
}

TEST_F(NetRelationsElevePilier, AnEvaluationIsFoundInTheTableOfItsKind) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetRelationEvaluationSousItem>(SectionEvaluationSousItem);
    ASSERT_NE(net, nullptr);
    TypeEvaluation ev;
    FBase.Xi<TXiEvaluation>().InitialiserArticle(ev);
    ev.Ident = 300;
    const uint32_t evaluation = FBase.Xi<TXiEvaluation>().AjouterArticle(&ev);
    TypeEvaluationHistorique eh;
    FBase.Xi<TXiEvaluationHistorique>().InitialiserArticle(eh);
    eh.Ident = 300;
    const uint32_t historique = FBase.Xi<TXiEvaluationHistorique>().AjouterArticle(&eh);
    ASSERT_NE(evaluation, 0u);
    ASSERT_NE(historique, 0u);
    struct Cas {
        uint8_t Genre;
        uint32_t Numero;
        const char* Message;
    };
    for (const Cas& c : {Cas{tGE_Evaluation, evaluation, ""}, Cas{tGE_EvaluationHistorique, historique, ""},
                         Cas{2, 0, "Evaluation inexistante"}}) {
        TypeNetRelationEvaluationSousItem s;
        s.GenreEvaluation = TypeGenreEvaluation(c.Genre);
        s.IdentEvaluation = 300;
        TypeRelationEvaluationSousItem lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.NumeroEvaluation, c.Numero) << int(c.Genre);
        EXPECT_EQ(Texte(e), QString::fromUtf8(c.Message)) << int(c.Genre);
    }

    Instancier(POV_KORVANE, V({15}));
    auto* ancien = Net<TNetRelationEvaluationSousItemAvantAmberon>(SectionEvaluationSousItem);
    ASSERT_NE(ancien, nullptr);
    TypeNetRelationEvaluationSousItemAvantAmberon s;
    s.IdentEvaluation = 300;
    TypeRelationEvaluationSousItem lu;
    IPtr<IErreur> e;
    ancien->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_FALSE(e) << Texte(e).toStdString();
    EXPECT_EQ(lu.GenreEvaluation, tGE_Evaluation);
    EXPECT_EQ(lu.NumeroEvaluation, evaluation);
}

TEST_F(NetRelationsElevePilier, OnceAGradesFileBefore12IsReadCompetencesBecomeSubItemsAndB2IPillarsGo) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Alice"));
    const uint32_t relation = RelationPilier(eleve);
    const uint32_t lire = Competence(QStringLiteral("ID-LIRE"));
    const uint32_t ecrire = Competence(QStringLiteral("ID-ECRIRE"));
    const uint32_t sousItemLire = SousItem(QStringLiteral("ID-LIRE"));
    const uint32_t acquis = Niveau(OCNDA_Acquis, 0);
    auto& validations = FBase.Xi<TXiRelationEleveCompetence>();
    for (uint32_t competence : {lire, ecrire}) {
        TypeRelationEleveCompetence v;
        validations.InitialiserArticle(v);
        v.NumeroEleve = eleve;
        v.NumeroCompetence = competence;
        v.NumeroRelationElevePilier = relation;
        v.NumeroNiveauDAcquisition = acquis;
        v.DateEvaluation = 44600;
        validations.Creer(v);
    }
    const uint32_t college = essai::CreerPilier(FBase, QStringLiteral("B2I Collège"), 8);
    const uint32_t lycee = essai::CreerPilier(FBase, QStringLiteral("B2I Lycée"), 9);

    IPtr<TConvertisseurRelEleveSousItemAvant12> c(Creer<TConvertisseurRelEleveSousItemAvant12>(&FBase));
    IPtr<IErreur> e;
    c->Traiter(e);
    EXPECT_FALSE(e) << Texte(e).toStdString();
    auto& relations = FBase.Xi<TXiRelationEleveSousItem>();
    ASSERT_EQ(relations.NombreArticles(), 1u) << "only the competence matching a sub-item";
    for (uint32_t numero : relations.Numeros()) {
        TypeRelationEleveSousItem r;
        relations.LireArticle(numero, r);
        EXPECT_EQ(r.NumeroEleve, eleve);
        EXPECT_EQ(r.NumeroSousItem, sousItemLire);
        EXPECT_EQ(r.NumeroRelationElevePilier, relation);
        EXPECT_EQ(r.NumeroNiveauDAcquisition, acquis);
        EXPECT_EQ(r.Date, 44600.0);
    }
    EXPECT_FALSE(FBase.Xi<TXiPilierDeCompetence>().ExisteArticle(college));
    EXPECT_FALSE(FBase.Xi<TXiPilierDeCompetence>().ExisteArticle(lycee));
    EXPECT_TRUE(FBase.Xi<TXiPilierDeCompetence>().ExisteArticle(FPilier));
}

} // namespace
} // namespace vsm
