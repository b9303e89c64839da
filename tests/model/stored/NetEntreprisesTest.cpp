// The stored forms of the companies, the functions of their contacts and of
// the staff, the teachers' functions and grades: the layouts of each file,
// the company read from older grades files (its address, its contact person
// handed over to the supervisors), the kinds of staff functions of files
// before 21, and the built-in functions and grades.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Entreprise.h"
#include "model/stored/NetTableAmb_FonctionPersonnel.h"
#include "model/stored/NetTableAmb_FonctionProf.h"
#include "model/stored/NetTableAmb_Grade.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_FonctionProf.h"
#include "model/tables/TableAmb_Grade.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_Pays.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetEntreprises : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiEntreprise& Entreprises() { return FBase.Xi<TXiEntreprise>(); }
    TXiCoordonnees& Coordonnees() { return FBase.Xi<TXiCoordonnees>(); }
    TXiMaitreDeStage& Maitres() { return FBase.Xi<TXiMaitreDeStage>(); }

    uint32_t Entreprise(const QString& ARaisonSociale) {
        TypeEntreprise e;
        Entreprises().InitialiserArticle(e);
        e.RaisonSociale = ARaisonSociale;
        return Entreprises().Creer(e);
    }
    uint32_t Login(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_MaitresStages, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }
    uint32_t Maitre(uint32_t AEntreprise, const QString& ANom, const QString& APrenoms, uint32_t ACoordonnees) {
        TypeMaitreDeStage m;
        Maitres().InitialiserArticle(m);
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        m.NumeroEntreprise = AEntreprise;
        m.NumeroCoordonnees = ACoordonnees;
        m.NumeroAuthentifiant = Login(GAut_Amberon, ANom);
        m.NumeroAuthentifiantENT = Login(GAut_ENT, ANom);
        return Maitres().Creer(m);
    }
    TConvertisseurEntrepriseKorAvant22_0_0* Transfert() {
        return ConvertisseurNomme<TConvertisseurEntrepriseKorAvant22_0_0>(
            FNetBase->Convertisseurs(), QString::fromUtf16(NomConvertisseurResponsableEntreprise));
    }
};

TEST_F(NetEntreprises, TheLayoutOfEachTableFollowsTheFilesKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11}, u"ENTREPRISE", "TNetEntrepriseKORAvant12_0_0"},
                          {POV_KORVANE, {15}, u"ENTREPRISE", "TNetEntrepriseKORAvantAmberon"},
                          {POV_KORVANE, {21}, u"ENTREPRISE", "TNetEntrepriseKORAvant22_0_0"},
                          {POV_AMBERON, {21}, u"ENTREPRISE", "TNetEntrepriseKORAvant22_0_0"},
                          {POV_AMBERON, {20}, u"ENTREPRISE", ""},
                          {POV_TEV, {22}, u"ENTREPRISE", "TNetEntreprise"},
                          {POV_KORVANE, {11}, u"FONCTIONENTREPRISE", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"FONCTIONENTREPRISE", "TNetFonctionEntrepriseAmbAvant20_0_0"},
                          {POV_TEV, {15}, u"FONCTIONPERSONNEL", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"FONCTIONPERSONNEL", "TNetFonctionPersonnelAmbAvant2000"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"FONCTIONPERSONNEL", "TNetFonctionPersonnelAmbAvant2100"},
                          {POV_AMBERON, {21}, u"FONCTIONPERSONNEL", "TNetFonctionPersonnel"},
                          {POV_TEV, {5}, u"FONCTIONPROF", "TNetFonctionProfAmbAvant2000"},
                          {POV_KORVANE, {11}, u"FONCTIONPROF", ""},
                          {POV_KORVANE, {20, 0, 0, 0}, u"GRADE", "TNetGrade"},
                          {POV_SN, {3}, u"GRADE", "TNetGradeAmbAvant2000"}});
}

TEST_F(NetEntreprises, ACompanyReadIsExtractedAndTheContactsMobilePrefixIsNoLongerKept) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetEntreprise>(u"ENTREPRISE");
    ASSERT_NE(net, nullptr);
    TypeNetEntreprise s;
    s.Ident = 40;
    s.Raisonsociale = QStringLiteral("Garage Martin");
    s.IndicatifMobileResponsable = QStringLiteral("+33");
    s.Hebergement = true;
    TypeEntreprise e;
    IPtr<IErreur> erreur;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionCreation);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.RaisonSociale, QStringLiteral("Garage Martin"));
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_TRUE(e.Hebergement);
    net->ConvertirNetEnType(s, e, erreur, GenreConversionModification);
    EXPECT_FALSE(e.EstExtrait);

    TypeNetEntreprise ecrit;
    net->ConvertirTypeEnNet(e, ecrit, erreur, 0, GenreConversionModification);
    EXPECT_EQ(ecrit.Raisonsociale, QStringLiteral("Garage Martin"));
    EXPECT_TRUE(ecrit.IndicatifMobileResponsable.isEmpty());
}

TEST_F(NetEntreprises, AnOldCompanysAddressBecomesCoordinatesOfItsOwn) {
    Instancier(POV_KORVANE, V({15}));
    auto* net = Net<TNetEntrepriseKORAvantAmberon>(u"ENTREPRISE");
    ASSERT_NE(net, nullptr);
    TypePays p;
    FBase.Xi<TXiPays>().InitialiserArticle(p);
    p.Nom = QStringLiteral("BELGIQUE");
    const uint32_t belgique = FBase.Xi<TXiPays>().Creer(p);

    TypeNetEntrepriseKORAvantAmberon s;
    s.Ident = 7;
    s.Raisonsociale = QStringLiteral("Boulangerie");
    s.Adresse1 = QStringLiteral("3 rue Haute");
    s.CodePostal = QStringLiteral("1000");
    s.IdentPays = Ident<TXiPays>(belgique);
    s.TelephoneFixe = QStringLiteral("02 555 00 00");
    s.NumeroFax = QStringLiteral("02 555 00 01");
    s.Commentaire = QStringLiteral("Stages de juin");
    TypeEntreprise e;
    IPtr<IErreur> erreur;
    const uint32_t avant = Coordonnees().NombreArticles();
    net->ConvertirDepuisStockage(&s, &e, erreur, false);
    EXPECT_FALSE(erreur) << Messages(erreur).join(u'\n').toStdString();
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_EQ(e.Commentaire, QStringLiteral("Stages de juin"));
    ASSERT_NE(e.NumeroCoordonnees, 0u);
    EXPECT_EQ(Coordonnees().NombreArticles(), avant + 1);
    TypeCoordonnees c;
    Coordonnees().LireArticle(e.NumeroCoordonnees, c);
    EXPECT_EQ(c.Adresse1, QStringLiteral("3 rue Haute"));
    EXPECT_EQ(c.CodePostal, QStringLiteral("1000"));
    EXPECT_EQ(c.NumeroPays, belgique);
    EXPECT_EQ(c.TelephoneFixe, QStringLiteral("02 555 00 00"));
    EXPECT_EQ(c.AutreTelephone, QStringLiteral("02 555 00 01"));
    EXPECT_FALSE(c.SMSAutorise);
    EXPECT_FALSE(c.EmailAutorise);

    // Nothing of the address: no coordinates.
    TypeNetEntrepriseKORAvantAmberon vide;
    vide.Ident = 8;
    vide.Raisonsociale = QStringLiteral("Sans adresse");
    net->ConvertirDepuisStockage(&vide, &e, erreur, false);
    EXPECT_EQ(e.NumeroCoordonnees, 0u);
    EXPECT_EQ(Coordonnees().NombreArticles(), avant + 1);
}

TEST_F(NetEntreprises, TheOldestCompaniesAreExtractedWhateverTheKindAndKeepOnlyTheirName) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetEntrepriseKORAvant12_0_0>(u"ENTREPRISE");
    ASSERT_NE(net, nullptr);
    TypeNetEntrepriseKORAvant12_0_0 s;
    s.Ident = 3;
    s.Raisonsociale = QStringLiteral("Menuiserie Dubois");
    TypeEntreprise e;
    IPtr<IErreur> erreur;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionModification);
    EXPECT_EQ(e.RaisonSociale, QStringLiteral("Menuiserie Dubois"));
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_EQ(e.NumeroCoordonnees, 0u);
    TypeEntreprise sortie;
    TypeNetEntrepriseKORAvant12_0_0 ecrit;
    EXPECT_THROW(net->ConvertirVersStockage(&sortie, &ecrit, erreur, nullptr, false), EAbstractError);
}

TEST_F(NetEntreprises, OnlyGradesFilesBefore22GetTheContactConverter) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Attendu;
    };
    const Cas cas[] = {{POV_KORVANE, {21, 5}, true},
                       {POV_KORVANE, {11}, true},
                       {POV_KORVANE, {22}, false},
                       {POV_AMBERON, {21}, false}};
    for (const Cas& c : cas) {
        TBaseNetEssai base;
        base.FNetBase->CreerConvertisseurs();
        base.Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(
            base.FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurResponsableEntreprise)),
            c.Attendu)
            << int(c.Produit) << " " << int(c.Version[0]);
    }
}

TEST_F(NetEntreprises, TheContactOfAnOldCompanyIsHandedToTheConverterWithItsReferencesTranslated) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_KORVANE, V({21}));
    auto* net = Net<TNetEntrepriseKORAvant22_0_0>(u"ENTREPRISE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(Transfert(), nullptr);
    TypeFonctionEntreprise f;
    f.Nom = QStringLiteral("Gérant");
    const uint32_t gerant = FBase.Xi<TXiFonctionEntreprise>().Creer(f);

    TypeNetEntrepriseKORAvant22_0_0 s;
    s.Ident = 5;
    s.Raisonsociale = QStringLiteral("Imprimerie");
    s.NomResponsable = QStringLiteral("Durand");
    s.IdentFonctionResponsable = Ident<TXiFonctionEntreprise>(gerant);
    s.IdentCiviliteResponsable = 999;
    s.NoAPE = QStringLiteral("1812Z");
    TypeEntreprise e;
    IPtr<IErreur> erreur;
    net->ConvertirDepuisStockage(&s, &e, erreur, false);
    EXPECT_EQ(e.NoAPE, QStringLiteral("1812Z"));
    EXPECT_TRUE(e.EstExtrait);
    // The unknown civility is reported with the company's record.
    ASSERT_EQ(Messages(erreur).size(), 1);
    EXPECT_TRUE(Messages(erreur)[0].endsWith(QStringLiteral("IDENT = 999")));
    EXPECT_EQ(Transfert()->NombreResponsables(), 1);
}

TEST_F(NetEntreprises, AKnownSupervisorBecomesManagerAndGetsTheFirstMissingContactDetailOnly) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_KORVANE, V({21}));
    const uint32_t entreprise = Entreprise(QStringLiteral("Imprimerie"));
    TypeCoordonnees c;
    Coordonnees().InitialiserArticle(c);
    c.TelephoneFixe = QStringLiteral("01 00 00 00 00");
    const uint32_t coordonnees = Coordonnees().Creer(c);
    const uint32_t maitre = Maitre(entreprise, QStringLiteral("Durand"), QStringLiteral("Paul"), coordonnees);

    Transfert()->AjouterInfosResponsable(Ident<TXiEntreprise>(entreprise), 0, 0, QStringLiteral("DURAND"),
                                         QStringLiteral("paul"), QStringLiteral("01 99 99 99 99"),
                                         QStringLiteral("p.durand@imprimerie.fr"), QString(), QString(),
                                         QStringLiteral(" 01 11 11 11 11"));
    // A contact with nothing in it is skipped.
    Transfert()->AjouterInfosResponsable(999, 0, 0, QString(), QString(), QString(), QString(), QString(), QString(),
                                         QString());
    const uint32_t maitres = Maitres().NombreArticles();
    EXPECT_FALSE(FNetBase->Convertisseurs()->TraiterPostLecture());

    EXPECT_EQ(Maitres().NombreArticles(), maitres);
    TypeMaitreDeStage m;
    Maitres().LireArticle(maitre, m);
    EXPECT_TRUE(m.EstMaitreDeStage);
    EXPECT_TRUE(m.EstResponsableEntreprise);
    Coordonnees().LireArticle(coordonnees, c);
    EXPECT_EQ(c.AutreTelephone, QStringLiteral(" 01 11 11 11 11"));
    EXPECT_TRUE(c.Email.isEmpty());
    EXPECT_EQ(c.TelephoneFixe, QStringLiteral("01 00 00 00 00"));
}

// --- Staff functions

TEST_F(NetEntreprises, StaffFunctionKindsBefore21AreReadByName) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetFonctionPersonnelAmbAvant2100>(u"FONCTIONPERSONNEL");
    ASSERT_NE(net, nullptr);
    struct Cas {
        TypeOrigineCreationFonctionPersonnel Origine;
        TypeGenreFonctionPersonnelAvant21 Ancien;
        TypeGenreFonctionPersonnel Attendu;
    };
    const Cas cas[] = {{OCFP_UtilisateurPersonnel, FPAvant21_Aucune, FP_Aucune},
                       {OCFP_Proviseur, FPAvant21_Direction, FP_Direction},
                       {OCFP_CPE, FPAvant21_VieScolaire, FP_VieScolaire},
                       {OCFP_Surveillant, FPAvant21_Encadrement, FP_Encadrement},
                       {OCFP_Professeur, FPAvant21_Autre, FP_Autre},
                       {OCFP_UtilisateurPersonnel, FPAvant21_Administratif, FP_Administratif},
                       {OCFP_AssistanteSociale, FPAvant21_Direction, FP_Autre},
                       {OCFP_AssistanteSociale, FPAvant21_Administratif, FP_Autre}};
    for (const Cas& c : cas) {
        TypeNetFonctionPersonnelAmbAvant2100 s;
        s.Ident = 1;
        s.OrigineCreation = c.Origine;
        s.Nom = QStringLiteral("Fonction");
        s.GenreFonction = c.Ancien;
        TypeFonctionPersonnel f;
        IPtr<IErreur> erreur;
        net->ConvertirDepuisStockage(&s, &f, erreur, false);
        EXPECT_EQ(f.GenreFonction, c.Attendu) << int(c.Origine) << " " << int(c.Ancien);
    }
    Reinitialiser();
    Instancier(POV_TEV, V({19}));
    auto* ancien = Net<TNetFonctionPersonnelAmbAvant2000>(u"FONCTIONPERSONNEL");
    ASSERT_NE(ancien, nullptr);
    TypeNetFonctionPersonnelAmbAvant2000 s;
    s.Nom = QStringLiteral("Secrétaire");
    s.GenreFonction = FPAvant21_Encadrement;
    TypeFonctionPersonnel f;
    IPtr<IErreur> erreur;
    ancien->ConvertirDepuisStockage(&s, &f, erreur, false);
    EXPECT_EQ(f.Nom, QStringLiteral("Secrétaire"));
    EXPECT_EQ(f.GenreFonction, FP_Encadrement);
}

TEST_F(NetEntreprises, TheBuiltInStaffFunctions) {
    auto& fonctions = FBase.Xi<TXiFonctionPersonnel>();
    TypeFonctionPersonnel cpe;
    fonctions.InitialiserArticle(cpe);
    cpe.Nom = QStringLiteral("CPE");
    const uint32_t numeroCpe = fonctions.Creer(cpe);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxFonctionPersonnel>(&FBase));

    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(fonctions.NombreArticles(), 1u);
    EXPECT_TRUE(fonctions.EstProtege(numeroCpe));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(fonctions.NombreArticles(), 5u);
    // Found by its name, the user's function is left as it was.
    EXPECT_EQ(fonctions.Contenu(numeroCpe)->OrigineCreation, OCFP_UtilisateurPersonnel);
    struct Cas {
        TypeOrigineCreationFonctionPersonnel Origine;
        const char16_t* Nom;
        TypeGenreFonctionPersonnel Genre;
    };
    const Cas cas[] = {{OCFP_Professeur, u"Professeur", FP_Autre},
                       {OCFP_AssistanteSociale, u"Assistante sociale", FP_Administratif},
                       {OCFP_Proviseur, u"Proviseur", FP_Direction},
                       {OCFP_Surveillant, u"Surveillant", FP_Encadrement}};
    for (const Cas& c : cas) {
        const uint32_t n = fonctions.GetNumeroParOrigine(c.Origine);
        ASSERT_NE(n, 0u) << int(c.Origine);
        EXPECT_EQ(fonctions.Contenu(n)->Nom, QString::fromUtf16(c.Nom));
        EXPECT_EQ(fonctions.Contenu(n)->GenreFonction, c.Genre);
        EXPECT_TRUE(fonctions.EstProtege(n));
    }
    EXPECT_EQ(fonctions.GetNumeroFonctionProfesseur(), fonctions.GetNumeroParOrigine(OCFP_Professeur));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(fonctions.NombreArticles(), 5u);
}

// --- Teachers' functions and grades

TEST_F(NetEntreprises, TheBuiltInTeachersFunctionsTakeOverAUserFunctionOfTheSameLabel) {
    auto& fonctions = FBase.Xi<TXiFonctionProf>();
    TypeFonctionProf f;
    fonctions.InitialiserArticle(f);
    f.Libelle = QStringLiteral("DIRECTION");
    const uint32_t direction = fonctions.Creer(f);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxFonctionProf>(&FBase));

    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(fonctions.NombreArticles(), 1u);
    EXPECT_EQ(fonctions.Contenu(direction)->OrigineCreation, OCFP_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(fonctions.NombreArticles(), 6u);
    EXPECT_EQ(fonctions.Contenu(direction)->OrigineCreation, OCFP_Pre_Direction);
    EXPECT_TRUE(fonctions.EstProtege(direction));
    TypeFonctionProf cle;
    cle.OrigineCreation = OCFP_Pre_AssistEtr;
    const uint32_t assistant = fonctions.IndexOrigineCreation()->ChercherPremier(cle);
    ASSERT_NE(assistant, 0u);
    EXPECT_EQ(fonctions.Contenu(assistant)->Libelle, QStringLiteral("ASSIST ETR"));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(fonctions.NombreArticles(), 6u);
}

TEST_F(NetEntreprises, TheBuiltInGradesTakeOverAUserGradeOfTheSameLabelEvenWhenNothingMayBeMade) {
    auto& grades = FBase.Xi<TXiGrade>();
    TypeGrade g;
    grades.InitialiserArticle(g);
    g.Libelle = QStringLiteral("AE");
    const uint32_t ae = grades.Creer(g);
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxGrade>(&FBase));

    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(grades.NombreArticles(), 1u);
    EXPECT_EQ(grades.Contenu(ae)->OrigineCreation, OCG_Pre_AE);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(grades.NombreArticles(), 3u);
    EXPECT_NE(grades.GetNumeroParLibelle(QStringLiteral("PEGC")), 0u);
    EXPECT_TRUE(grades.EstPredefini(grades.GetNumeroParLibelle(QStringLiteral("AGREGE"))));
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(grades.NombreArticles(), 3u);
}

} // namespace
} // namespace vsm
