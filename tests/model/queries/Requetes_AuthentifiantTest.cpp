// Credentials of a kind of person: reading them, who holds a login, and the
// fresh unique logins and random passwords computed for a person.

#include "model/queries/RequetesVisu_Authentifiant.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

namespace vsm {
namespace {

class RequetesAuthentifiant : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesAuthentifiant() {
        // The default exit regime every student takes.
        FArticles.Eleve(QStringLiteral("INITIAL"));
    }

    TXiAuthentifiant& Authentifiants() { return FBase.Xi<TXiAuthentifiant>(); }

    uint32_t Authentifiant(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre, const QString& ALogin,
                           const QString& AMotDePasse = QString(), bool AMasquer = false) {
        TypeAuthentifiant a;
        Authentifiants().InitialiserAuthentifiant(AConnexion, AGenre, a);
        a.Login.SetEnClair(ALogin);
        a.MotDePasse.SetEnClair(AMotDePasse);
        a.MasquerMDP = AMasquer;
        return Authentifiants().Creer(a);
    }
    // A student with his own login; his workspace login is made from his names.
    uint32_t Eleve(const QString& ANom, const QString& APrenom, const QString& ALogin,
                   const QString& AMotDePasse = QString(), bool AMasquer = false) {
        TypeEleve e;
        FBase.Xi<TXiEleve>().InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.NumeroAuthentifiant = Authentifiant(GConnex_Eleves, GAut_Amberon, ALogin, AMotDePasse, AMasquer);
        e.NumeroAuthentifiantENT = Authentifiant(GConnex_Eleves, GAut_ENT, QStringLiteral("ent ") + ANom + APrenom);
        return FBase.Xi<TXiEleve>().Creer(e);
    }
    uint32_t Responsable(const QString& ANom, const QString& ALogin) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = Authentifiant(GConnex_Resp, GAut_Amberon, ALogin);
        r.NumeroAuthentifiantENT = Authentifiant(GConnex_Resp, GAut_ENT, QStringLiteral("ent ") + ANom);
        return FBase.Xi<TXiResponsable>().Creer(r);
    }

    TRequetesAuthentifiant& Eleves() { return FBase.Requetes<TRequetesAuthentifiantEleve>(); }
    TRequetesAuthentifiant& Professeurs() { return FBase.Requetes<TRequetesAuthentifiantProfesseur>(); }

    static QString EnClair(const TypeValeurChiffree& AValeur) { return AValeur.GetEnClair(); }
    static TypeLoginChiffre Login(const QString& ATexte) {
        TypeLoginChiffre l;
        l.SetEnClair(ATexte);
        return l;
    }

    QString LoginNom(const QString& ANom, const QString& APrenom, uint32_t AIndividu = 0,
                     TypeGenreAuthentifiant AGenre = GAut_Amberon) {
        TypeLoginChiffre l;
        Eleves().CalculerLoginNom(AGenre, ANom, APrenom, AIndividu, l);
        return EnClair(l);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesAuthentifiant, EachKindOfPersonAnswersItsOwnCredentialFields) {
    const uint32_t eleve = Eleve(QStringLiteral("MARTIN"), QStringLiteral("Paul"), QStringLiteral("pmartin"));
    const uint32_t prof = FArticles.Professeur(QStringLiteral("DUPONT"));
    TypeEleve e;
    FBase.Xi<TXiEleve>().LireArticle(eleve, e);
    TypeProfesseur p;
    FBase.Xi<TXiProfesseur>().LireArticle(prof, p);

    struct Cas {
        TRequetesAuthentifiant& Requetes;
        uint32_t Individu;
        TypeGenreAuthentifiant Genre;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {Eleves(), eleve, GAut_Amberon, e.NumeroAuthentifiant},
        {Eleves(), eleve, GAut_ENT, e.NumeroAuthentifiantENT},
        {Eleves(), eleve, GAut_Vesmarin, 0},  // students have no such field
        {Eleves(), eleve, GAut_ImportENT, 0}, // nobody answers this kind
        {Eleves(), 0, GAut_Amberon, 0},
        {Eleves(), 9999, GAut_Amberon, 0},
        {Professeurs(), prof, GAut_Vesmarin, p.NumeroAuthentifiantVesmarin},
        {Professeurs(), prof, GAut_ImportENT, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Requetes.GetNumeroAuthentifiant(c.Individu, c.Genre), c.Attendu)
            << c.Individu << " " << int(c.Genre);

    // And back from a credential to its holder, for the kinds answered only.
    EXPECT_EQ(Eleves().GetIndividuDAuthentifiant(e.NumeroAuthentifiant, GAut_Amberon), eleve);
    EXPECT_EQ(Eleves().GetIndividuDAuthentifiant(e.NumeroAuthentifiant, GAut_Vesmarin), 0u);
    EXPECT_EQ(Professeurs().GetIndividuDAuthentifiant(p.NumeroAuthentifiantVesmarin, GAut_Vesmarin), prof);
    EXPECT_EQ(Professeurs().GetIndividuDAuthentifiant(p.NumeroAuthentifiantVesmarin, GAut_ImportENT), 0u);
}

TEST_F(RequetesAuthentifiant, AMissingCredentialReadsAsAFreshOneOfTheKindAskedWithoutBeingStored) {
    const uint32_t eleve =
        Eleve(QStringLiteral("MARTIN"), QStringLiteral("Paul"), QStringLiteral("pmartin"), QStringLiteral("secret"));
    const uint32_t avant = Authentifiants().NombreArticles();

    TypeAuthentifiant a;
    Eleves().LireAuthentifiant(eleve, a);
    EXPECT_EQ(EnClair(a.Login), QStringLiteral("pmartin"));
    EXPECT_EQ(EnClair(a.MotDePasse), QStringLiteral("secret"));

    Eleves().LireAuthentifiantCAS(eleve, a);
    EXPECT_EQ(a.GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(a.GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(EnClair(a.Login), QString());
    EXPECT_FALSE(a.MasquerMDP);

    Professeurs().LireAuthentifiantVesmarin(0, a);
    EXPECT_EQ(a.GenreAuthentifiant, GAut_Vesmarin);
    EXPECT_EQ(a.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_EQ(Authentifiants().NombreArticles(), avant);
}

TEST_F(RequetesAuthentifiant, AHiddenPasswordShowsAsStars) {
    const uint32_t cache = Eleve(QStringLiteral("CACHE"), QStringLiteral("Anne"), QStringLiteral("acache"),
                                 QStringLiteral("secret"), true);
    const uint32_t visible =
        Eleve(QStringLiteral("VISIBLE"), QStringLiteral("Luc"), QStringLiteral("lvisible"), QStringLiteral("clair"));
    TypeMotDePasseChiffre m;
    EXPECT_TRUE(Eleves().EstMotDePasseMasque(cache));
    Eleves().LireMotDePassePourAffichage(cache, m);
    EXPECT_EQ(EnClair(m), QStringLiteral("*****"));
    Eleves().LireMotDePasse(cache, m);
    EXPECT_EQ(EnClair(m), QStringLiteral("secret"));
    EXPECT_FALSE(Eleves().EstMotDePasseMasque(visible));
    Eleves().LireMotDePassePourAffichage(visible, m);
    EXPECT_EQ(EnClair(m), QStringLiteral("clair"));
}

TEST_F(RequetesAuthentifiant, ALoginOfAnotherKindOfPersonIsTakenButNotUsedByAnother) {
    Responsable(QStringLiteral("BERNARD"), QStringLiteral("bernard"));
    const uint32_t eleve = Eleve(QStringLiteral("MARTIN"), QStringLiteral("Paul"), QStringLiteral("pmartin"));
    const uint32_t autre = Eleve(QStringLiteral("PETIT"), QStringLiteral("Léa"), QStringLiteral("lpetit"));
    uint32_t authentifiant = 99;
    uint32_t individu = 99;

    // Held by a guardian: free for students, yet no login of the kind may repeat.
    EXPECT_FALSE(Eleves().LoginUtiliseParAutre(Login(QStringLiteral("BERNARD")), GAut_Amberon, 0, authentifiant));
    EXPECT_EQ(authentifiant, 0u);
    EXPECT_TRUE(Eleves().LoginDejaPris(Login(QStringLiteral("BERNARD")), GAut_Amberon, 0));
    EXPECT_FALSE(Eleves().LoginDejaPris(Login(QStringLiteral("BERNARD")), GAut_ENT, 0));

    // A student's own login is not used by another; someone else's is.
    EXPECT_FALSE(Eleves().LoginUtiliseParAutre(Login(QStringLiteral("PMARTIN")), GAut_Amberon, eleve, authentifiant));
    EXPECT_EQ(authentifiant, Eleves().GetNumeroAuthentifiant(eleve, GAut_Amberon));
    EXPECT_TRUE(Eleves().LoginDisponible(GAut_Amberon, Login(QStringLiteral("pmartin")), eleve));
    EXPECT_FALSE(Eleves().LoginDisponible(GAut_Amberon, Login(QStringLiteral("pmartin")), autre));
    EXPECT_TRUE(Eleves().IndividuUtilisantLogin(Login(QStringLiteral("pmartin")), GAut_Amberon, autre, individu));
    EXPECT_EQ(individu, eleve);
    EXPECT_FALSE(Eleves().IndividuUtilisantLogin(Login(QStringLiteral("pmartin")), GAut_Amberon, eleve, individu));
    EXPECT_EQ(individu, 0u);

    EXPECT_EQ(Eleves().IndividuDuLogin(Login(QStringLiteral("lpetit")), GAut_Amberon), autre);
    EXPECT_EQ(Eleves().IndividuDuLogin(Login(QStringLiteral("bernard")), GAut_Amberon), 0u);
    EXPECT_EQ(Eleves().IndividuDuLoginENT(Login(QStringLiteral("ent MARTINPaul"))), eleve);
}

TEST_F(RequetesAuthentifiant, LoginsFromTheSurnameKeepItWholeAndCompleteShortOnes) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Prenom;
        const char* Motif;
    };
    const Cas cas[] = {
        {u"de la Fontaine", u"Jean", "^DE LA FONTAINE$"}, // inner blanks stay, never cut
        {u"O'Neil-Smith", u"Kate", "^ONEILSMITH$"},       // apostrophe and hyphen go first
        {u"Li", u"Jo", "^LIJO[0-8]$"},                    // completed from the first name, then a digit
        {u"Wu", u"", "^WU[0-8]{3}$"},
        {u"  Éloïse ", u"", "^ELOISE$"}, // trimmed, then through ASCII
        {u"Bo", u"Ève", "^BOEVE$"},
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.Motif))
                        .match(LoginNom(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenom)))
                        .hasMatch())
            << QString::fromUtf16(c.Nom).toStdString() << " -> "
            << LoginNom(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenom)).toStdString();

    TypeLoginChiffre l;
    Eleves().CalculerLogin3LettresNomEt2LettresPrenom(GAut_Amberon, QStringLiteral("Durand"), QStringLiteral("Marie"),
                                                      0, l);
    EXPECT_EQ(EnClair(l), QStringLiteral("DURMA"));
    Eleves().CalculerLogin3LettresNomEt2LettresPrenom(GAut_Amberon, QStringLiteral("Li"), QStringLiteral("J"), 0, l);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^LIJ[0-8]{2}$")).match(EnClair(l)).hasMatch()) << EnClair(l).toStdString();
}

TEST_F(RequetesAuthentifiant, ATakenLoginGetsTheFirstFreeNumberButAPersonKeepsHisOwn) {
    const uint32_t premier =
        Eleve(QStringLiteral("DE LA FONTAINE"), QStringLiteral("Jean"), QStringLiteral("DE LA FONTAINE"));
    EXPECT_EQ(LoginNom(QStringLiteral("de la Fontaine"), QStringLiteral("Jean")), QStringLiteral("DE LA FONTAINE1"));
    EXPECT_EQ(LoginNom(QStringLiteral("de la Fontaine"), QStringLiteral("Jean"), premier),
              QStringLiteral("DE LA FONTAINE"));
    // A login held by a teacher counts too: the kind is unique over everyone.
    Authentifiant(GConnex_PersonnelProfs, GAut_Amberon, QStringLiteral("de la fontaine1"));
    EXPECT_EQ(LoginNom(QStringLiteral("de la Fontaine"), QStringLiteral("Jean")), QStringLiteral("DE LA FONTAINE2"));
    // Only the credentials of the same kind.
    EXPECT_EQ(LoginNom(QStringLiteral("de la Fontaine"), QStringLiteral(""), 0, GAut_CAS),
              QStringLiteral("DE LA FONTAINE"));
}

TEST_F(RequetesAuthentifiant, WhenTheBaseAndItsNineHundredAndNinetyNineFormsAreTakenNoLoginIsMade) {
    Authentifiant(GConnex_Resp, GAut_Amberon, QStringLiteral("TAKEN"));
    for (int i = 1; i <= 998; ++i)
        Authentifiant(GConnex_Resp, GAut_Amberon, QStringLiteral("TAKEN%1").arg(i));
    TypeLoginChiffre l;
    Eleves().RendreLoginUnique(QStringLiteral("TAKEN"), GAut_Amberon, l, 0);
    EXPECT_EQ(EnClair(l), QStringLiteral("TAKEN999"));

    Authentifiant(GConnex_Resp, GAut_Amberon, QStringLiteral("TAKEN999"));
    try {
        Eleves().RendreLoginUnique(QStringLiteral("TAKEN"), GAut_Amberon, l, 0);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de générer un identifiant unique."));
    }
    // The form numbered 1000 is never tried.
    EXPECT_NE(EnClair(l), QStringLiteral("TAKEN1000"));
}

TEST_F(RequetesAuthentifiant, RandomLoginsAreDistinctLettersAndDigitsForTheWorkspace) {
    TypeLoginChiffre l;
    Eleves().CalculerLoginAleatoire(GAut_Amberon, l);
    const QString amberon = EnClair(l);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ABCDEFHJKMNPQRSTUVWXYZ]{5}$")).match(amberon).hasMatch())
        << amberon.toStdString();
    Eleves().CalculerLoginParGenre(QStringLiteral("MARTIN"), QStringLiteral("Paul"), GAut_ENT, 0, l);
    const QString ent = EnClair(l);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ABCDEFHJKMNPQRSTUVWXYZ2345789]{16}$")).match(ent).hasMatch())
        << ent.toStdString();
    for (const QString& s : {amberon, ent})
        for (QChar c : s)
            EXPECT_EQ(s.count(c), 1) << s.toStdString();
}

TEST_F(RequetesAuthentifiant, EachKindOfCredentialStartsWithItsOwnLogin) {
    TypeLoginChiffre l = Login(QStringLiteral("avant"));
    Eleves().CalculerLoginParGenre(QStringLiteral("Martin"), QStringLiteral("Paul"), GAut_CAS, 0, l);
    EXPECT_EQ(EnClair(l), QString());

    l = Login(QStringLiteral("avant"));
    Eleves().CalculerLoginParGenre(QStringLiteral("Martin"), QStringLiteral("Paul"), GAut_IManuel, 0, l);
    EXPECT_EQ(EnClair(l), QStringLiteral("avant"));

    // The offline edition's login ignores the first name.
    Professeurs().CalculerLoginParGenre(QStringLiteral("Roy"), QStringLiteral("Paul"), GAut_Vesmarin, 0, l);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ROY[0-8]{2}$")).match(EnClair(l)).hasMatch())
        << EnClair(l).toStdString();

    l = Login(QString());
    Eleves().CompleterLogin(QStringLiteral("Martin"), QStringLiteral("Paul"), l, GAut_IManuel);
    EXPECT_EQ(EnClair(l), QString());
    Eleves().CompleterLogin(QStringLiteral("Martin"), QStringLiteral("Paul"), l, GAut_Amberon);
    EXPECT_EQ(EnClair(l), QStringLiteral("MARTIN"));
    l = Login(QStringLiteral("garde"));
    Eleves().CompleterLogin(QStringLiteral("Martin"), QStringLiteral("Paul"), l, GAut_Amberon);
    EXPECT_EQ(EnClair(l), QStringLiteral("garde"));
}

TEST_F(RequetesAuthentifiant, CalculerLoginReadsThePersonsNamesAndNeedsHimToExist) {
    const uint32_t eleve = Eleve(QStringLiteral("Durand"), QStringLiteral("Marie"), QStringLiteral("md"));
    TypeLoginChiffre l = Login(QStringLiteral("avant"));
    Eleves().CalculerLogin(eleve, MCL_3LettresNomEt2LettresPrenom, l, GAut_Amberon);
    EXPECT_EQ(EnClair(l), QStringLiteral("DURMA"));
    Eleves().CalculerLogin(eleve, MCL_Nom, l, GAut_Amberon);
    EXPECT_EQ(EnClair(l), QStringLiteral("DURAND"));
    l = Login(QStringLiteral("avant"));
    Eleves().CalculerLogin(eleve, TypeModeCalculLogin(7), l, GAut_Amberon);
    EXPECT_EQ(EnClair(l), QStringLiteral("avant"));
    EXPECT_THROW(Eleves().CalculerLogin(9999, MCL_Nom, l, GAut_Amberon), EExceptionArticleInexistant);
}

TEST_F(RequetesAuthentifiant, RandomPasswordsHaveAtLeastTheConfiguredLength) {
    struct Cas {
        int32_t Minimum;
        int32_t Demande;
        qsizetype Attendu;
    };
    // Never empty: without a length asked nor a positive setting, the default minimum.
    const Cas cas[] = {{8, 0, 8}, {10, 12, 12}, {10, 4, 10}, {-3, 6, 6}, {-3, 0, 8}, {0, 0, 8}};
    const QRegularExpression alphabet(QStringLiteral("^[abcdefhjkmnpqrstuvwxyz2345789]*$"));
    for (const Cas& c : cas) {
        FBase.ParametresConfiguration().SetTailleMinMotDePasse(c.Minimum);
        TypeMotDePasseChiffre m;
        Eleves().GenererMotDePasseAleatoire(c.Demande, m);
        const QString s = EnClair(m);
        EXPECT_EQ(s.size(), c.Attendu) << c.Minimum << " " << c.Demande;
        EXPECT_TRUE(alphabet.match(s).hasMatch()) << s.toStdString();
        for (QChar ch : s)
            EXPECT_EQ(s.count(ch), 1) << s.toStdString();
    }

    FBase.ParametresConfiguration().SetTailleMinMotDePasse(8);
    TypeMotDePasseChiffre m;
    Eleves().GenererMotDePasseDefaut(m);
    EXPECT_EQ(EnClair(m).size(), 12);
    Eleves().GenererMotDePasseParGenre(GAut_Amberon, m);
    EXPECT_EQ(EnClair(m).size(), 8);
    Eleves().GenererMotDePasseParGenre(GAut_ENT, m);
    EXPECT_EQ(EnClair(m), QString());
    m.SetEnClair(QStringLiteral("garde"));
    Eleves().GenererMotDePasseParGenre(GAut_IManuel, m);
    EXPECT_EQ(EnClair(m), QStringLiteral("garde"));

    TypeMotDePasseChiffre vide, resultat;
    vide.SetEnClair(QString());
    Eleves().CompleterMotDePasse(vide, resultat);
    EXPECT_EQ(EnClair(resultat).size(), 12);
    Eleves().CompleterMotDePasse(m, resultat);
    EXPECT_EQ(EnClair(resultat), QStringLiteral("garde"));
}

TEST_F(RequetesAuthentifiant, DisplayTextsOfACredential) {
    TRequetesVisuAuthentifiant& visu = FBase.Requetes<TRequetesVisuAuthentifiant>();
    TypeAuthentifiant a;
    Authentifiants().InitialiserAuthentifiant(GConnex_Eleves, GAut_Amberon, a);
    QString t = QStringLiteral("ancien");

    visu.TexteLogin(a, false, t);
    EXPECT_EQ(t, QStringLiteral("*****"));
    visu.TexteLogin(a, true, t);
    EXPECT_EQ(t, QString());
    visu.TexteMotDePasse(a, true, t);
    EXPECT_EQ(t, QString());

    a.Login.SetEnClair(QStringLiteral("pmartin"));
    a.MotDePasse.SetEnClair(QStringLiteral("secret"));
    visu.TexteLogin(a, true, t);
    EXPECT_EQ(t, QStringLiteral("pmartin"));
    visu.TexteMotDePasse(a, true, t);
    EXPECT_EQ(t, QStringLiteral("secret"));
    a.MasquerMDP = true;
    visu.TexteMotDePasse(a, true, t);
    EXPECT_EQ(t, QStringLiteral("*****"));
    visu.TexteMotDePasse(a, false, t);
    EXPECT_EQ(t, QStringLiteral("secret"));

    // A record whose values were never set reads as empty rather than failing.
    TypeAuthentifiant brut;
    visu.LoginEnClair(brut, t);
    EXPECT_EQ(t, QString());
}

} // namespace
} // namespace vsm
