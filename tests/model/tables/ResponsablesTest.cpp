// Guardians, with their professions and family situations: the defaults of a
// new guardian, the lookups through the coordinates record, the name searches
// and the address comparison.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_Situation.h"
#include "model/tables/TableCP_RudaVur.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class Responsables : public ::testing::Test {
protected:
    Responsables() {
        FAuth = Authentifiant(QStringLiteral("parent"));
        FAuthENT = Authentifiant(QStringLiteral("parent.ent"));
        TypeCivilite c;
        c.Nom = QStringLiteral("Madame");
        FMadame = FBase.Xi<TXiCivilite>("Civilite").Creer(c);
        c.Nom = QStringLiteral("Monsieur");
        FMonsieur = FBase.Xi<TXiCivilite>("Civilite").Creer(c);
    }
    TXiResponsable& Table() { return FBase.Xi<TXiResponsable>("Responsable"); }
    TXiCoordonnees& Coordonnees() { return FBase.Xi<TXiCoordonnees>("Coordonnees"); }

    uint32_t Authentifiant(const QString& ALogin) {
        TypeAuthentifiant a;
        a.Login.SetEnClair(ALogin);
        return FBase.Xi<TXiAuthentifiant>("Authentifiant").Creer(a);
    }
    uint32_t Adresse(const QString& AAdresse1, const QString& AAdresse2 = {}, const QString& ACodePostal = {},
                     uint32_t AVille = 0) {
        TypeCoordonnees c;
        Coordonnees().InitialiserArticle(c);
        c.Adresse1 = AAdresse1;
        c.Adresse2 = AAdresse2;
        c.CodePostal = ACodePostal;
        c.NumeroVille = AVille;
        return Coordonnees().Creer(c);
    }
    uint32_t Ville(const QString& ALibelle) {
        TypeVille v;
        v.Libelle = ALibelle;
        return FBase.Xi<TXiVille>("Ville").Creer(v);
    }
    TypeResponsable Nouveau(const QString& ANom, const QString& APrenoms, uint32_t ACivilite = 0,
                            uint32_t ACoordonnees = 0) {
        TypeResponsable r;
        Table().InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroCivilite = ACivilite;
        r.NumeroCoordonnees = ACoordonnees;
        r.NumeroAuthentifiant = FAuth;
        r.NumeroAuthentifiantENT = FAuthENT;
        return r;
    }
    uint32_t Responsable(const QString& ANom, const QString& APrenoms, uint32_t ACivilite = 0,
                         uint32_t ACoordonnees = 0) {
        return Table().Creer(Nouveau(ANom, APrenoms, ACivilite, ACoordonnees));
    }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}};
    uint32_t FAuth = 0, FAuthENT = 0, FMadame = 0, FMonsieur = 0;
};

TEST_F(Responsables, ProfessionsEtSituationsParLibelle) {
    TXiProfession& professions = FBase.Xi<TXiProfession>("Profession");
    TypeProfession p;
    p.LibelleLong = QStringLiteral("Agriculteur exploitant");
    p.CodeSconet = QStringLiteral("10");
    const uint32_t agriculteur = professions.Creer(p);
    EXPECT_EQ(professions.GetNumeroParLibelleLong(QStringLiteral("AGRICULTEUR EXPLOITANT")), agriculteur);
    EXPECT_EQ(professions.GetNumeroParLibelleLong(QStringLiteral("Agriculteur")), 0u);
    EXPECT_EQ(professions.GetLibelleLong(agriculteur), QStringLiteral("Agriculteur exploitant"));
    EXPECT_TRUE(professions.GetLibelleLong(agriculteur + 1).isEmpty());
    p.LibelleLong = QStringLiteral("agriculteur exploitant");
    EXPECT_THROW(professions.Creer(p), EExceptionCreationImpossible);

    TXiSituation& situations = FBase.Xi<TXiSituation>("Situation");
    TypeSituation s;
    s.LibelleLong = QStringLiteral("Marié(e)");
    const uint32_t marie = situations.Creer(s);
    EXPECT_EQ(situations.GetNumeroParLibelleLong(QStringLiteral("marié(e)")), marie);
    EXPECT_EQ(situations.GetLibelleLong(marie), QStringLiteral("Marié(e)"));
}

TEST_F(Responsables, NouveauResponsableEtReferences) {
    TypeResponsable r;
    r.NbEnfantsACharge = 3;
    Table().InitialiserArticle(r);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_TRUE(r.DestinataireInfosGenerales);
    EXPECT_EQ(r.IdPrv, 0xFFFFFFFFu);
    EXPECT_EQ(r.NbEnfantsACharge, 0u);
    EXPECT_FALSE(r.EstDelegue);

    // Any number of guardians named by no timetable file; any other IdPrv once.
    const uint32_t a = Responsable(QStringLiteral("Martin"), QStringLiteral("Anne"));
    const uint32_t b = Responsable(QStringLiteral("Martin"), QStringLiteral("Paul"));
    EXPECT_EQ(Table().GetNumeroParIdPrv(0xFFFFFFFF), 0u);
    TypeResponsable avecId = Nouveau(QStringLiteral("Durand"), QStringLiteral("Léa"));
    avecId.IdPrv = 17;
    const uint32_t c = Table().Creer(avecId);
    EXPECT_EQ(Table().GetNumeroParIdPrv(17), c);
    EXPECT_EQ(Table().GetNumeroParIdPrv(18), 0u);
    avecId.Prenoms = QStringLiteral("Zoé");
    EXPECT_THROW(Table().Creer(avecId), EExceptionCreationImpossible);
    // Same name, civility and coordinates: refused.
    EXPECT_THROW(Responsable(QStringLiteral("MARTIN"), QStringLiteral("anne")), EExceptionCreationImpossible);

    // Both logins are required, the other references may be 0 but not absent.
    TypeResponsable sansLogin = Nouveau(QStringLiteral("Petit"), QStringLiteral("Jean"));
    sansLogin.NumeroAuthentifiantENT = 0;
    EXPECT_THROW(Table().Creer(sansLogin), EExceptionReferencementInvalide);
    TypeResponsable mauvaiseSituation = Nouveau(QStringLiteral("Petit"), QStringLiteral("Jean"));
    mauvaiseSituation.NumeroSituation = 5;
    EXPECT_THROW(Table().Creer(mauvaiseSituation), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(Table().GetNumerosParAuthentifiant(FAuth)), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(Vecteur(Table().GetNumerosParAuthentifiantENT(FAuth)), std::vector<uint32_t>{});
    EXPECT_EQ(Table().GetIdent(b), Table().IdentDeNumero(b));
    EXPECT_EQ(Table().GetIdent(99), 0u);
}

TEST_F(Responsables, ExtractionDestinatairesEtDelegues) {
    const uint32_t a = Responsable(QStringLiteral("Martin"), QStringLiteral("Anne"));
    const uint32_t b = Responsable(QStringLiteral("Martin"), QStringLiteral("Paul"));
    Table().ModifierExtractionDeTous(false);
    EXPECT_FALSE(Table().Contenu(a)->EstExtrait);
    Table().ModifierExtraction(std::vector<uint32_t>{b, 42}, true);
    EXPECT_FALSE(Table().Contenu(a)->EstExtrait);
    EXPECT_TRUE(Table().Contenu(b)->EstExtrait);

    TypeResponsable r = *Table().Contenu(a);
    r.EstDelegue = true;
    Table().Modifier(a, r);
    EXPECT_EQ(Table().NombreDelegues(), 1u);
    EXPECT_TRUE(Table().EstDelegue(a));
    EXPECT_FALSE(Table().EstDelegue(42));
    EXPECT_TRUE(Table().GetDestinataireInfosGenerales(b));
    EXPECT_THROW(Table().GetDestinataireInfosGenerales(42), EExceptionArticleInexistant);
}

TEST_F(Responsables, CoordonneesAbsentesDonnentLesValeursParDefaut) {
    const uint32_t sansAdresse = Responsable(QStringLiteral("Martin"), QStringLiteral("Anne"));
    for (uint32_t n : {sansAdresse, 42u}) {
        EXPECT_TRUE(Table().GetCourrierPapierAutorise(n)) << n;
        EXPECT_FALSE(Table().GetSMSAutorise(n)) << n;
        EXPECT_FALSE(Table().GetEmailAutorise(n)) << n;
        EXPECT_FALSE(Table().GetAdressePrivee(n)) << n;
        EXPECT_TRUE(Table().GetAdresse1(n).isEmpty()) << n;
        EXPECT_EQ(Table().GetNumeroPays(n), 0u) << n;
        EXPECT_EQ(Table().GetNumeroVille(n), 0u) << n;
        EXPECT_FALSE(Table().AUnEmail(n)) << n;
        EXPECT_TRUE(Table().GetLibelleVille(n).isEmpty()) << n;
    }

    const uint32_t lyon = Ville(QStringLiteral("Lyon"));
    TypeCoordonnees c;
    Coordonnees().InitialiserArticle(c);
    c.Adresse1 = QStringLiteral("3 rue Neuve");
    c.NumeroVille = lyon;
    c.Email = QStringLiteral("   ");
    c.TelephonePortable.Indicatif = QStringLiteral("+33");
    c.TelephonePortable.Numero = QStringLiteral(" 0612 ");
    c.CourrierPapierAutorise = false;
    const uint32_t adresse = Coordonnees().Creer(c);
    const uint32_t blancs = Responsable(QStringLiteral("Durand"), QStringLiteral("Léa"), 0, adresse);
    c.Email = QStringLiteral("lea@exemple.fr");
    c.NumeroVille = 0;
    const uint32_t avecEmail = Responsable(QStringLiteral("Bernard"), QStringLiteral("Luc"), 0, Coordonnees().Creer(c));

    EXPECT_EQ(Table().GetAdresse1(blancs), QStringLiteral("3 rue Neuve"));
    EXPECT_FALSE(Table().GetCourrierPapierAutorise(blancs));
    EXPECT_EQ(Table().GetIndicatifTelephonePortable(blancs), QStringLiteral("+33"));
    EXPECT_TRUE(Table().AUnTelephonePortable(blancs));
    EXPECT_FALSE(Table().AUnTelephonePortable(sansAdresse));
    EXPECT_FALSE(Table().AUnEmail(blancs));
    EXPECT_TRUE(Table().AUnEmail(avecEmail));
    EXPECT_EQ(Table().GetLibelleVille(blancs), QStringLiteral("Lyon"));
    EXPECT_EQ(Vecteur(Table().ListerAvecEmail()), std::vector<uint32_t>{avecEmail});
    EXPECT_EQ(Vecteur(Table().ListerSansEmail()), (std::vector<uint32_t>{blancs, sansAdresse})); // by name
    EXPECT_EQ(Vecteur(Table().ListerParVille(lyon)), std::vector<uint32_t>{blancs});
    EXPECT_EQ(Vecteur(Table().ListerParVille(0)), (std::vector<uint32_t>{sansAdresse, avecEmail}));

    TypeListeCardinal liste{99};
    Table().ListerParNom(liste);
    EXPECT_EQ(Vecteur(liste), (std::vector<uint32_t>{avecEmail, blancs, sansAdresse}));
}

TEST_F(Responsables, AdresseDifferente) {
    const uint32_t lyon = Ville(QStringLiteral("Lyon"));
    const uint32_t nice = Ville(QStringLiteral("Nice"));
    uint32_t rang = 0;
    auto avec = [&](uint32_t ACoordonnees) {
        return Responsable(QStringLiteral("R"), QString::number(++rang), 0, ACoordonnees);
    };
    const uint32_t a =
        avec(Adresse(QStringLiteral("1 rue Haute"), QStringLiteral("Bâtiment É"), QStringLiteral("69001"), lyon));
    struct Cas {
        uint32_t b;
        bool attendu;
        bool inverse;
        const char* quoi;
    };
    const Cas cas[] = {
        {avec(Adresse({}, {}, {}, lyon)), false, true, "only the same town"},
        {avec(Adresse({}, QStringLiteral("  bâtiment e "))), false, true, "second line up to case and accents"},
        {avec(Adresse({}, {}, QStringLiteral("69002"))), true, true, "another postcode"},
        {avec(Adresse({}, {}, {}, nice)), true, true, "another town"},
        {avec(0), false, true, "no coordinates"},
        {avec(Adresse(QStringLiteral("1 RUE HAUTE"), QStringLiteral("Bâtiment É"), QStringLiteral("69001"), lyon)),
         false, false, "the same address"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Table().AdresseDifferente(a, c.b), c.attendu) << c.quoi;
        EXPECT_EQ(Table().AdresseDifferente(c.b, a), c.inverse) << c.quoi << " (swapped)";
    }
}

TEST_F(Responsables, RecherchesParNom) {
    const uint32_t helene = Responsable(QStringLiteral("Hélène"), QStringLiteral("Zoé"), FMadame,
                                        Adresse(QStringLiteral(" 2 Allée des Pins ")));
    const uint32_t helene2 =
        Responsable(QStringLiteral("HELENE"), QStringLiteral("zoe"), FMadame, Adresse(QStringLiteral("5 rue Basse")));
    const uint32_t monsieur = Responsable(QStringLiteral("Hélène"), QStringLiteral("Zoé"), FMonsieur,
                                          Adresse(QStringLiteral("2 allee des pins")));

    // Exact: the name index's comparison, which counts accents.
    EXPECT_EQ(Vecteur(Table().GetNumerosParNomPrenoms(QStringLiteral("hélène"), QStringLiteral("ZOÉ"), false)),
              (std::vector<uint32_t>{helene, monsieur}));
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("Hélène"), QStringLiteral("Zoé"),
                                          QStringLiteral(" 2 allée des pins "), FMadame, false),
              helene);
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("Hélène"), QStringLiteral("Zoé"),
                                          QStringLiteral("2 allée des pins"), FMadame, false),
              0u); // blanks count
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("Helene"), QStringLiteral("Zoé"),
                                          QStringLiteral(" 2 allée des pins "), FMadame, false),
              0u); // accents count

    // Approached: case, accents and surrounding blanks ignored, civility kept.
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("HELENE"), QStringLiteral("zoe"),
                                          QStringLiteral("2 allee des pins"), FMadame, true),
              helene);
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("helene"), QStringLiteral("zoe"),
                                          QStringLiteral("5 RUE BASSE "), FMadame, true),
              helene2);
    EXPECT_EQ(Table().ChercherParIdentite(QStringLiteral("helene"), QStringLiteral("zoe"),
                                          QStringLiteral("3 allee des pins"), FMadame, true),
              0u);
    const TCardinalDynArray approchee =
        Table().GetNumerosParNomPrenoms(QStringLiteral("HELENE"), QStringLiteral("ZOE"), true);
    EXPECT_EQ(approchee.size(), 3u);
}

TEST_F(Responsables, RechercheApprocheeSArreteAuPremierNomDifferent) {
    // The name index counts accents: "Roüx" is filed after every "Roux",
    // beyond "Roux Zoea", where the approached search stops.
    const uint32_t roux = Responsable(QStringLiteral("Roux"), QStringLiteral("Zoe"));
    const uint32_t zoea = Responsable(QStringLiteral("Roux"), QStringLiteral("Zoea"));
    const uint32_t trema = Responsable(QStringLiteral("Roüx"), QStringLiteral("Zoé"));
    TypeListeCardinal ordre;
    Table().ListerParNom(ordre);
    ASSERT_EQ(Vecteur(ordre), (std::vector<uint32_t>{roux, zoea, trema}));
    EXPECT_EQ(Vecteur(Table().GetNumerosParNomPrenoms(QStringLiteral("ROUX"), QStringLiteral("zoe"), true)),
              std::vector<uint32_t>{roux});
    // Even searched under its own name, the guardian filed after the stop is not found.
    EXPECT_EQ(Vecteur(Table().GetNumerosParNomPrenoms(QStringLiteral("Roüx"), QStringLiteral("Zoé"), true)),
              std::vector<uint32_t>{roux});
}

TEST_F(Responsables, CompteRudaVur) {
    TXiRudaVur& comptes = FBase.Xi<TXiRudaVur>("RudaVur");
    TypeRudaVur compte;
    compte.Email = QStringLiteral("anne@rudavur.fr");
    compte.Etat = ELE_Normal;
    compte.MotDePasse.SetEnClair(QStringLiteral("secret"));
    TypeResponsable r = Nouveau(QStringLiteral("Martin"), QStringLiteral("Anne"));
    r.NumeroRudaVur = comptes.Creer(compte);
    const uint32_t avec = Table().Creer(r);
    const uint32_t sans = Responsable(QStringLiteral("Martin"), QStringLiteral("Paul"));

    EXPECT_EQ(Table().GetEmailRudaVur(avec), QStringLiteral("anne@rudavur.fr"));
    EXPECT_EQ(Table().GetEtatRudaVur(avec), ELE_Normal);
    EXPECT_EQ(Table().GetEtatRudaVur(sans), ELE_DemandeCreation);
    EXPECT_TRUE(Table().GetEmailRudaVur(42).isEmpty());

    TypeMotDePasseChiffre mdp;
    Table().GetMotDePasseRudaVur(avec, mdp);
    EXPECT_TRUE(mdp.MemeValeurQue(compte.MotDePasse));
    Table().GetMotDePasseRudaVur(sans, mdp);
    EXPECT_TRUE(mdp.MemeValeurQue(QString()));
    Table().GetMotDePasseRudaVur(42, mdp);
    EXPECT_TRUE(mdp.FValeurChiffree.isEmpty());
    EXPECT_EQ(mdp.FModeComparaison, 0u);
}

TEST(ResponsableTexte, TexteDifferent) {
    struct Cas {
        const char16_t* a;
        const char16_t* b;
        bool attendu;
    };
    const Cas cas[] = {
        {u"Élodie", u"  elodie\t", false},
        {u"Elodie", u"Elodi", true},
        {u"", u"   ", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiResponsable::TexteDifferent(QString::fromUtf16(c.a), QString::fromUtf16(c.b)), c.attendu)
            << QString::fromUtf16(c.a).toStdString() << " / " << QString::fromUtf16(c.b).toStdString();
}

} // namespace
} // namespace vsm
