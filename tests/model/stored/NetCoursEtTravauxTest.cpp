// The stored forms of the course labels, course memos, homework models and
// resource changes: the layouts of each file, the built-in labels and models
// recognised in older files and supplied to a base, the memo's course and the
// resource's kind.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_LibelleCours.h"
#include "model/stored/NetTableAmb_MemoCours.h"
#include "model/stored/NetTableAmb_ModeleTravailAFaire.h"
#include "model/stored/NetTableAmb_ModificationRessource.h"
#include "model/tables/TableAmb_LibelleCours.h"
#include "model/tables/TableAmb_ModeleTravailAFaire.h"
#include "model/tables/TableAmb_Professeur.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <iterator>

namespace vsm {
namespace {

using essai::V;

class NetCoursEtTravaux : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiLibelleCours& Libelles() { return FBase.Xi<TXiLibelleCours>(); }
    TXiModeleTravailAFaire& Modeles() { return FBase.Xi<TXiModeleTravailAFaire>(); }

    uint32_t CreerLibelle(const QString& ALibelle) {
        TypeLibelleCours l;
        Libelles().InitialiserArticle(l);
        l.Libelle = ALibelle;
        return Libelles().Creer(l);
    }
    uint32_t CreerModele(uint32_t ANumeroProfesseur, const QString& ALibelle) {
        TypeModeleTravailAFaire m;
        Modeles().InitialiserArticle(m);
        m.NumeroProfesseur = ANumeroProfesseur;
        m.Libelle = ALibelle;
        m.GenreTAF = G2_AFaire;
        return Modeles().Creer(m);
    }
};

TEST_F(NetCoursEtTravaux, TheLayoutsOfEachFile) {
    enum TDisposition { Aucune, Courante, Ancienne };
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        TDisposition Libelle, Memo, Modele, Modification;
    };
    // Neighbouring cases differ within the first three numbers.
    const Cas cas[] = {
        {POV_TEV, {19, 9}, Ancienne, Courante, Aucune, Ancienne},
        // 20 is not below 20, but below the threshold 20.0.0.0.
        {POV_TEV, {20}, Courante, Courante, Aucune, Courante},
        {POV_TEV, {20, 0, 1}, Courante, Courante, Courante, Courante},
        {POV_KORVANE, {19, 9}, Aucune, Courante, Ancienne, Aucune},
        {POV_KORVANE, {20, 0, 0, 0}, Courante, Courante, Courante, Courante},
        {POV_AMBERON, {21}, Courante, Aucune, Courante, Courante},
        {POV_AMBERON, {22, 0, 0, 0}, Courante, Courante, Courante, Courante},
        {POV_AMBERON, {19}, Aucune, Aucune, Aucune, Aucune},
    };
    auto verifier = [](TNetXi* ANet, bool ACourante, bool AAncienne, TDisposition AAttendue, const char* ATable) {
        const TDisposition d = ACourante ? Courante : AAncienne ? Ancienne : Aucune;
        EXPECT_EQ(ANet == nullptr, AAttendue == Aucune) << ATable;
        EXPECT_EQ(d, AAttendue) << ATable;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "produit " << int(c.Produit) << ", version " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        TNetXi* n = Net(u"LIBELLECOURS");
        verifier(n, dynamic_cast<TNetLibelleCours*>(n), dynamic_cast<TNetLibelleCoursTEVAvantAmberon*>(n), c.Libelle,
                 "LIBELLECOURS");
        n = Net(u"MEMOCOURS");
        verifier(n, dynamic_cast<TNetMemoCours*>(n), false, c.Memo, "MEMOCOURS");
        n = Net(u"MODELETRAVAILAFAIRE");
        verifier(n, dynamic_cast<TNetModeleTravailAFaire*>(n), dynamic_cast<TNetModeleTravailAFaireKORAvantAmberon*>(n),
                 c.Modele, "MODELETRAVAILAFAIRE");
        n = Net(u"MODIFICATIONRESSOURCE");
        verifier(n, dynamic_cast<TNetModificationRessource*>(n),
                 dynamic_cast<TNetModificationRessourceTEVAvantAmberon*>(n), c.Modification, "MODIFICATIONRESSOURCE");
    }
}

TEST_F(NetCoursEtTravaux, TheOlderFixedLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_TEV, V({19}));
    auto* libelles = Net<TNetLibelleCoursTEVAvantAmberon>(u"LIBELLECOURS");
    auto* modifications = Net<TNetModificationRessourceTEVAvantAmberon>(u"MODIFICATIONRESSOURCE");
    ASSERT_TRUE(libelles && modifications);
    EXPECT_EQ(essai::TailleEnregistrementNet(*libelles, TypeNetLibelleCoursTEVAvantAmberon()), 46);
    EXPECT_EQ(essai::TailleEnregistrementNet(*modifications, TypeNetModificationRessourceTEVAvantAmberon()), 426);
    Instancier(POV_KORVANE, V({19}));
    auto* modeles = Net<TNetModeleTravailAFaireKORAvantAmberon>(u"MODELETRAVAILAFAIRE");
    ASSERT_NE(modeles, nullptr);
    EXPECT_EQ(essai::TailleEnregistrementNet(*modeles, TypeNetModeleTravailAFaireKORAvantAmberon()), 411);
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* courante = Net<TNetModificationRessource>(u"MODIFICATIONRESSOURCE");
    ASSERT_NE(courante, nullptr);
    EXPECT_EQ(essai::TailleEnregistrementNet(*courante, TypeNetModificationRessource()), 426);
}

TEST_F(NetCoursEtTravaux, OlderTimetableFilesKnowTheBuiltInCourseLabelsByTheTextsOfTheirCountry) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetLibelleCoursTEVAvantAmberon>(u"LIBELLECOURS");
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeInfoBasePaysDistribution Pays;
        const char16_t* Libelle;
        TypeOrigineCreationLibelleCours Origine;
    };
    const Cas cas[] = {
        {IBP_FRANCE, u"travaux dirigés", OCLC_Pre_TD},
        {IBP_FRANCE, u" Travaux dirigés", OCLC_Utilisateur},
        {IBP_FRANCE, u"COURS GÉNÉRAL", OCLC_Pre_General},
        {IBP_BELGIQUE, u"Travaux pratiques", OCLC_Pre_TP},
        {IBP_ITALIE, u"Laboratorio", OCLC_Pre_TD},
        {IBP_ITALIE, u"Travaux dirigés", OCLC_Utilisateur},
        {IBP_ALLEMAGNE, u"praktische arbeiten", OCLC_Pre_TP},
        {IBP_ANGLETERRE, u"General lesson", OCLC_Pre_General},
        {IBP_ANGLETERRE, u"Cours général", OCLC_Utilisateur},
    };
    for (const Cas& c : cas) {
        TPaysDeDistributionTemporaire pays(c.Pays);
        TypeNetLibelleCoursTEVAvantAmberon s;
        s.Ident = 7;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeLibelleCours lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(lu.Ident, 7u);
    }
}

TEST_F(NetCoursEtTravaux, TheBuiltInCourseLabelsTakeOverTheUsersOwnOnlyWhenArticlesMayBeMade) {
    const uint32_t general = CreerLibelle(QStringLiteral("Cours général"));
    const uint32_t tp = CreerLibelle(QStringLiteral("Travaux pratiques"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxLibelleCours>(&FBase));

    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Libelles().NombreArticles(), 2u);
    EXPECT_EQ(Libelles().Contenu(tp)->OrigineCreation, OCLC_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Libelles().NombreArticles(), 3u);
    EXPECT_EQ(Libelles().Contenu(general)->OrigineCreation, OCLC_Pre_General);
    EXPECT_EQ(Libelles().Contenu(tp)->OrigineCreation, OCLC_Pre_TP);
    TypeLibelleCours cle;
    cle.OrigineCreation = OCLC_Pre_TD;
    const uint32_t td = Libelles().IndexOrigineCreation()->ChercherPremier(cle);
    ASSERT_NE(td, 0u);
    EXPECT_EQ(Libelles().Contenu(td)->Libelle, QStringLiteral("Travaux dirigés"));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Libelles().NombreArticles(), 3u);
}

TEST_F(NetCoursEtTravaux, ANewBaseHoldsTheFiveSharedHomeworkModelsInOrder) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxModeleTravailAFaire>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(false);
    struct Attendu {
        TypeOrigineCreationModeleTravailAFaire Origine;
        const char16_t* Libelle;
        TypeGenreTravailAFaire Genre;
    };
    const Attendu attendus[] = {{OCMTAF_Pre_LeconDuJour, u"Leçon du jour", G1_AApprendre},
                                {OCMTAF_Pre_Revision, u"Révisions", G1_AApprendre},
                                {OCMTAF_Pre_Chapitre, u"Chapitre", G1_AApprendre},
                                {OCMTAF_Pre_Exercices, u"Exercices n°", G2_AFaire},
                                {OCMTAF_Pre_Redaction, u"Rédaction", G2_AFaire}};
    ASSERT_EQ(Modeles().NombreArticles(), std::size(attendus));
    uint32_t precedent = 0;
    for (const Attendu& a : attendus) {
        const uint32_t n = Modeles().GetNumeroParOrigine(a.Origine);
        ASSERT_NE(n, 0u) << QString::fromUtf16(a.Libelle).toStdString();
        EXPECT_GT(Modeles().IdentDeNumero(n), precedent);
        precedent = Modeles().IdentDeNumero(n);
        const TypeModeleTravailAFaire* m = Modeles().Contenu(n);
        EXPECT_EQ(m->Libelle, QString::fromUtf16(a.Libelle));
        EXPECT_EQ(m->GenreTAF, a.Genre);
        EXPECT_EQ(m->NumeroProfesseur, 0u);
    }
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Modeles().NombreArticles(), std::size(attendus));
}

TEST_F(NetCoursEtTravaux, OnlyASharedHomeworkModelIsTakenForTheBuiltInOne) {
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t propre = CreerModele(professeur, QStringLiteral("Chapitre"));
    const uint32_t partage = CreerModele(0, QStringLiteral("révisions"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxModeleTravailAFaire>(&FBase));

    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Modeles().NombreArticles(), 2u);
    EXPECT_EQ(Modeles().Contenu(partage)->OrigineCreation, OCMTAF_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Modeles().NombreArticles(), 6u);
    EXPECT_EQ(Modeles().Contenu(propre)->OrigineCreation, OCMTAF_Utilisateur);
    EXPECT_EQ(Modeles().GetNumeroParOrigine(OCMTAF_Pre_Revision), partage);
    // The model found keeps its own kind of work.
    EXPECT_EQ(Modeles().Contenu(partage)->GenreTAF, G2_AFaire);
    EXPECT_NE(Modeles().GetNumeroParOrigine(OCMTAF_Pre_Chapitre), propre);
}

TEST_F(NetCoursEtTravaux, OlderGradesFilesKnowTheBuiltInHomeworkModelsByTheirText) {
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetModeleTravailAFaireKORAvantAmberon>(u"MODELETRAVAILAFAIRE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationModeleTravailAFaire Origine;
    };
    const Cas cas[] = {{u"exercices N°", OCMTAF_Pre_Exercices},
                       {u"Leçon du jour", OCMTAF_Pre_LeconDuJour},
                       {u"Rédaction ", OCMTAF_Utilisateur},
                       {u"Dissertation", OCMTAF_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetModeleTravailAFaireKORAvantAmberon s;
        s.Ident = 3;
        s.IdentProfesseur = Ident<TXiProfesseur>(professeur);
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.GenreTAF = G1_AApprendre;
        TypeModeleTravailAFaire lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(lu.NumeroProfesseur, professeur);
        EXPECT_EQ(lu.GenreTAF, G1_AApprendre);
        EXPECT_EQ(e, nullptr);
    }
}

TEST_F(NetCoursEtTravaux, AMemoIsReadWithoutItsCourseButNotWrittenWithout) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetMemoCours>(u"MEMOCOURS");
    ASSERT_NE(net, nullptr);
    TypeNetMemoCours s;
    s.Ident = 4;
    s.Libelle = QStringLiteral("Apporter la calculatrice");
    s.Domaine.AjouterSemaine(3);
    TypeMemoCours lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(lu.NumeroCours, 0u);
    EXPECT_TRUE(lu.Domaine.Contient(3));

    s.IdentCours = 999;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e).size(), 1);

    TypeNetMemoCours ecrit;
    lu.NumeroCours = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(lu, ecrit, e, 0, GenreConversionModification);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Messages(e).size(), 1);
    EXPECT_EQ(ecrit.Libelle, s.Libelle);
}

TEST_F(NetCoursEtTravaux, TheResourceOfAChangeIsLookedUpInTheTableOfItsKind) {
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Martin"));
    Instancier(POV_TEV, V({19}));
    auto* ancienne = Net<TNetModificationRessourceTEVAvantAmberon>(u"MODIFICATIONRESSOURCE");
    ASSERT_NE(ancienne, nullptr);
    struct Cas {
        uint8_t Stocke;
        uint32_t Ident;
        TypeGenreRessourceEx Genre;
        uint32_t Numero;
        bool Erreur;
    };
    const uint32_t identProfesseur = Ident<TXiProfesseur>(professeur);
    const Cas cas[] = {
        {0, identProfesseur, ProfesseurEx, professeur, false},
        {0, identProfesseur + 50, ProfesseurEx, 0, true},
        {6, 0, ResponsableEx, 0, true},
        {7, identProfesseur, InvalideEx, 0, true},
        {200, identProfesseur, InvalideEx, 0, true},
    };
    for (const Cas& c : cas) {
        TypeNetModificationRessourceTEVAvantAmberon s;
        s.Ident = 5;
        s.GenreRessource = c.Stocke;
        s.IdentRessource = c.Ident;
        s.GenreModification = gmrTevActualise;
        s.DatesModification[0] = 45000.5;
        s.DatesModification[51] = 45364.25;
        TypeModificationRessource lu;
        IPtr<IErreur> e;
        ancienne->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        SCOPED_TRACE(int(c.Stocke));
        EXPECT_EQ(lu.GenreRessourceEx, c.Genre);
        EXPECT_EQ(lu.NumeroRessource, c.Numero);
        EXPECT_EQ(e != nullptr, c.Erreur);
        if (c.Genre == InvalideEx) {
            EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource inexistante")});
        }
        EXPECT_EQ(lu.GenreModification, gmrTevActualise);
        EXPECT_EQ(lu.DatesModification[0], 45000.5);
        EXPECT_EQ(lu.DatesModification[51], 45364.25);
    }

    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* courante = Net<TNetModificationRessource>(u"MODIFICATIONRESSOURCE");
    ASSERT_NE(courante, nullptr);
    TypeModificationRessource m;
    m.GenreRessourceEx = ProfesseurEx;
    m.NumeroRessource = professeur;
    m.DatesModification[10] = 45100.0;
    TypeNetModificationRessource ecrit;
    IPtr<IErreur> e;
    courante->ConvertirTypeEnNet(m, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(ecrit.IdentRessource, identProfesseur);
    m.GenreRessourceEx = InvalideEx;
    e = nullptr;
    courante->ConvertirTypeEnNet(m, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(ecrit.IdentRessource, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource inexistante")});
    EXPECT_EQ(ecrit.DatesModification[10], 45100.0);
    TypeModificationRessource relu;
    e = nullptr;
    courante->ConvertirNetEnType(ecrit, relu, e, GenreConversionCreation);
    EXPECT_EQ(relu.GenreRessourceEx, InvalideEx);
    EXPECT_EQ(relu.DatesModification[10], 45100.0);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource inexistante")});
}

} // namespace
} // namespace vsm
