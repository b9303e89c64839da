// The verifiers of web-space audiences and of homework: audience records of a
// gone item or member deleted (events test only some kinds of members), and
// homework outside the school year reported.

#include "exchange/consistency/VerificateurInternetRelationPublic.h"
#include "exchange/consistency/VerificateurTravailAFaire.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_InternetEvenement.h"
#include "model/tables/TableAmb_InternetInfosDiverses.h"
#include "model/tables/TableAmb_InternetRelationActualitePublic.h"
#include "model/tables/TableAmb_InternetRelationEvenementPublic.h"
#include "model/tables/TableAmb_TravailAFaire.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

class Publics : public ::testing::Test {
protected:
    Publics() {
        for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(&Actualites()),
                                     static_cast<TXiClientServeur_*>(&Evenements()),
                                     static_cast<TXiClientServeur_*>(&b.B().Xi<TXiInternetInfosDiverses>()),
                                     static_cast<TXiClientServeur_*>(&b.B().Xi<TXiInternetEvenement>())})
            t->SuspendreVerificationReferences(true);
        TypeInternetInfosDiverses info;
        b.B().Xi<TXiInternetInfosDiverses>().InitialiserArticle(info);
        info.Titre = QStringLiteral("Portes ouvertes");
        FInfo = b.B().Xi<TXiInternetInfosDiverses>().Creer(info);
        TypeInternetEvenement evenement;
        b.B().Xi<TXiInternetEvenement>().InitialiserArticle(evenement);
        evenement.Titre = QStringLiteral("Conseil");
        FEvenement = b.B().Xi<TXiInternetEvenement>().Creer(evenement);
    }
    TXiInternetRelationActualitePublic& Actualites() { return b.B().Xi<TXiInternetRelationActualitePublic>(); }
    TXiInternetRelationEvenementPublic& Evenements() { return b.B().Xi<TXiInternetRelationEvenementPublic>(); }
    uint32_t PublicActualite(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        TypeInternetRelationActualitePublic r;
        Actualites().InitialiserArticle(r);
        r.NumeroInternetActualite = AInfo;
        r.GenrePublic = AGenre;
        r.NumeroPublic = APublic;
        return Actualites().Creer(r);
    }
    uint32_t PublicEvenement(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        TypeInternetRelationEvenementPublic r;
        Evenements().InitialiserArticle(r);
        r.NumeroInternetEvenement = AEvenement;
        r.GenrePublic = AGenre;
        r.NumeroPublic = APublic;
        return Evenements().Creer(r);
    }

    BaseNotes b;
    uint32_t FInfo = 0, FEvenement = 0;
};

TEST_F(Publics, EleveDisparu) {
    const uint32_t eleve = b.FArticles.Eleve(QStringLiteral("PARTI"));
    const uint32_t actualite = PublicActualite(FInfo, InternetPublic_Eleve, eleve);
    const uint32_t evenement = PublicEvenement(FEvenement, InternetPublic_Eleve, eleve);
    const uint32_t classe = PublicEvenement(FEvenement, InternetPublic_Classe, b.FClasse);
    static_cast<TXi_&>(b.B().Xi<TXiEleve>()).SupprimerArticle(eleve);

    IPtr<IErreur> erreur;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(&b.B(), erreur);
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(&b.B(), erreur);

    EXPECT_FALSE(Actualites().ExisteArticle(actualite));
    EXPECT_TRUE(Evenements().ExisteArticle(evenement));
    EXPECT_TRUE(Evenements().ExisteArticle(classe));
    const QString texte = Texte(erreur.get());
    EXPECT_EQ(texte.count(QStringLiteral("NumeroPublic incorrect")), 1) << texte.toStdString();
}

TEST_F(Publics, ElementEtPublicDisparusUneSeuleSuppression) {
    TypeInternetInfosDiverses info = *b.B().Xi<TXiInternetInfosDiverses>().Contenu(FInfo);
    info.Titre = QStringLiteral("Retirée");
    const uint32_t infoPartie = b.B().Xi<TXiInternetInfosDiverses>().Creer(info);
    TypeInternetEvenement ev = *b.B().Xi<TXiInternetEvenement>().Contenu(FEvenement);
    ev.Titre = QStringLiteral("Annulé");
    const uint32_t evenementParti = b.B().Xi<TXiInternetEvenement>().Creer(ev);
    const uint32_t classePartie = b.FArticles.Classe(QStringLiteral("5Z"));
    const uint32_t actualite = PublicActualite(infoPartie, InternetPublic_Classe, classePartie);
    const uint32_t evenement = PublicEvenement(evenementParti, InternetPublic_Classe, classePartie);
    const uint32_t vivant = PublicActualite(FInfo, InternetPublic_Classe, b.FClasse);
    // Item, event and class go behind the store's back.
    static_cast<TXi_&>(b.B().Xi<TXiInternetInfosDiverses>()).SupprimerArticle(infoPartie);
    static_cast<TXi_&>(b.B().Xi<TXiInternetEvenement>()).SupprimerArticle(evenementParti);
    static_cast<TXi_&>(b.B().Xi<TXiClasse>()).SupprimerArticle(classePartie);

    IPtr<IErreur> erreur;
    TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(&b.B(), erreur);
    TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(&b.B(), erreur);

    EXPECT_FALSE(Actualites().ExisteArticle(actualite));
    EXPECT_FALSE(Evenements().ExisteArticle(evenement));
    EXPECT_TRUE(Actualites().ExisteArticle(vivant));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("NumeroInternetActualite incorrect"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("NumeroInternetEvenement incorrect"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("NumeroPublic incorrect"))) << texte.toStdString();
}

struct CasTravail {
    const char* Nom;
    TDateTime Date;
    bool Signale;
};

class TravauxAFaire : public ::testing::TestWithParam<CasTravail> {};

TEST_P(TravauxAFaire, HorsAnneeSignale) {
    const CasTravail& c = GetParam();
    BaseNotes b;
    TXiTravailAFaire& travaux = b.B().Xi<TXiTravailAFaire>();
    TypeTravailAFaire t;
    travaux.InitialiserArticle(t);
    t.Date = c.Date;
    t.Libelle = QStringLiteral("Exercices");
    const uint32_t travail = travaux.Creer(t);

    IPtr<IErreur> erreur;
    TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(&b.B(), erreur);

    const QString texte = Texte(erreur.get());
    EXPECT_EQ(texte.contains(QStringLiteral(">%1> Le Travail à faire est hors année scolaire").arg(travail)), c.Signale)
        << texte.toStdString();
    // Kept until it can go with its attached file.
    EXPECT_TRUE(travaux.ExisteArticle(travail));
}

INSTANTIATE_TEST_SUITE_P(Cas, TravauxAFaire,
                         ::testing::Values(CasTravail{"PremierJour", J(9, 1), false},
                                           CasTravail{"DernierJour", J(6, 30), false},
                                           CasTravail{"Veille", EncodeDate(2025, 8, 31), true},
                                           CasTravail{"Lendemain", J(7, 1), true}),
                         [](const ::testing::TestParamInfo<CasTravail>& AInfo) { return std::string(AInfo.param.Nom); });

} // namespace
