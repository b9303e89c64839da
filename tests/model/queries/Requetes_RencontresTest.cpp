// Parent-teacher meetings: sessions to come (a past session does not count,
// even with a meeting), the class choice as stored and resolved, other
// children of a legal guardian, how many guardians attend, and the texts of
// a session.

#include "model/queries/RequetesVisu_Rencontre.h"
#include "model/queries/Requetes_Rencontres.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationClasseSessionRencontre.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_RelationRencontreResponsable.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class RequetesRencontres : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesRencontres()
        : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }), FHorloge(J(2025, 1, 15)) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        for (const char* t : {"Rencontre", "Responsable", "RelationEleveResponsable", "SessionRencontre"})
            FBase.TableDeNom(t)->SuspendreVerificationReferences(true);
        FClasse = FArticles.Classe(QStringLiteral("6A"));
        FEleve = Eleve("Un");
        FFrere = Eleve("Frere");
        FPere = Responsable("Pere");
        FMere = Responsable("Mere");
    }

    uint32_t Eleve(const char* ANom) {
        const uint32_t e = FArticles.Eleve(QString::fromUtf8(ANom));
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = FClasse;
        r.NumeroEleve = e;
        r.DateDebut = J(2024, 9, 2);
        r.DateFin = J(2025, 7, 4);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
        return e;
    }
    uint32_t Responsable(const char* ANom) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiResponsable>().Creer(r);
    }
    void Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ALegal) {
        TypeRelationEleveResponsable r;
        FBase.Xi<TXiRelationEleveResponsable>().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ALegal;
        FBase.Xi<TXiRelationEleveResponsable>().Creer(r);
    }
    uint32_t Session(const char* ALibelle, TDateTime AJour,
                     TypeGenreChoixClasseRencontre AChoix = GCCR_SelonContexte, uint32_t APeriode = 0) {
        TypeSessionRencontre s;
        FBase.Xi<TXiSessionRencontre>().InitialiserArticle(s);
        s.Libelle = QString::fromUtf8(ALibelle);
        s.Jour = AJour;
        s.ChoixClasseRencontre = AChoix;
        s.NumeroPeriodeCalendrier = APeriode;
        return FBase.Xi<TXiSessionRencontre>().Creer(s);
    }
    uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, std::initializer_list<uint32_t> AResponsables = {}) {
        TypeRencontre r;
        FBase.Xi<TXiRencontre>().InitialiserArticle(r);
        r.NumeroSessionRencontre = ASession;
        r.NumeroEleve = AEleve;
        const uint32_t n = FBase.Xi<TXiRencontre>().Creer(r);
        for (const uint32_t resp : AResponsables) {
            TypeRelationRencontreResponsable l;
            l.NumeroRencontre = n;
            l.NumeroResponsable = resp;
            FBase.Xi<TXiRelationRencontreResponsable>().Creer(l);
        }
        return n;
    }
    void Inviter(uint32_t ASession, uint32_t AClasse) {
        TypeRelationClasseSessionRencontre r;
        r.NumeroSession = ASession;
        r.NumeroClasse = AClasse;
        FBase.Xi<TXiRelationClasseSessionRencontre>().Creer(r);
    }
    TRequetesRencontres& Q() { return FBase.Requetes<TRequetesRencontres>(); }

    essai::TArticlesMinimaux FArticles;
    TPorteeHorloge FHorloge;
    uint32_t FClasse = 0;
    uint32_t FEleve = 0;
    uint32_t FFrere = 0;
    uint32_t FPere = 0;
    uint32_t FMere = 0;
};

TEST_F(RequetesRencontres, SessionsToComeOfAStudent) {
    const uint32_t hier = Session("Hier", J(2025, 1, 14));
    const uint32_t aujourdhui = Session("Aujourd'hui", J(2025, 1, 15));
    const uint32_t invitee = Session("Invitée", J(2025, 3, 10));
    const uint32_t autre = Session("Autre", J(2025, 3, 11));
    Rencontre(hier, FEleve);
    Rencontre(aujourdhui, FEleve);
    Inviter(invitee, FClasse);
    Inviter(hier, FClasse);
    TCardinalDynArray sessions{99};
    Q().GetSessionsAVenirDeLEleve(FEleve, sessions);
    EXPECT_EQ(V(sessions), (std::vector<uint32_t>{aujourdhui, invitee}));
    (void)autre;
    Q().GetSessionsAVenirDeLEleve(0, sessions);
    EXPECT_TRUE(sessions.empty());
}

TEST_F(RequetesRencontres, ClassChoiceAsStoredAndResolved) {
    const uint32_t selonContexte = Session("Contexte", J(2025, 2, 3));
    const uint32_t aLaDate = Session("A la date", J(2025, 2, 4), GCCR_ALaDateRencontre);
    EXPECT_EQ(Q().GetChoixClasseRencontre(selonContexte, false), GCCR_SelonContexte);
    EXPECT_EQ(Q().GetChoixClasseRencontre(selonContexte, true), GCCR_ALaDateRencontre);
    EXPECT_EQ(Q().GetChoixClasseRencontre(aLaDate, true), GCCR_ALaDateRencontre);
    EXPECT_EQ(Q().GetChoixClasseRencontre(0, true), 0);

    // A session over a calendar period other than the whole year asks for every student.
    TypePeriodeCalendrier annee;
    FBase.Xi<TXiPeriodeCalendrier>().InitialiserArticle(annee);
    annee.Libelle = QStringLiteral("Année");
    annee.DomainePeriode = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    const uint32_t numeroAnnee = FBase.Xi<TXiPeriodeCalendrier>().Creer(annee);
    FBase.Xi<TXiPeriodeCalendrier>().SetNumeroAnneeComplete(numeroAnnee);
    TypePeriodeCalendrier partie = annee;
    partie.Libelle = QStringLiteral("Février");
    const uint32_t numeroPartie = FBase.Xi<TXiPeriodeCalendrier>().Creer(partie);
    const uint32_t surPartie = Session("Partie", J(2025, 2, 5), GCCR_SelonContexte, numeroPartie);
    const uint32_t surAnnee = Session("Année", J(2025, 2, 6), GCCR_SelonContexte, numeroAnnee);
    EXPECT_EQ(Q().GetChoixClasseRencontre(surPartie, true), GCCR_Toutes);
    EXPECT_EQ(Q().GetChoixClasseRencontre(surAnnee, true), GCCR_ALaDateRencontre);
    TypeDomaine semaines;
    Q().GetDomaineSessionRencontre(surPartie, semaines);
    EXPECT_EQ(semaines, partie.DomainePeriode);
    Q().GetDomaineSessionRencontre(selonContexte, semaines);
    EXPECT_EQ(semaines, TypeDomaine{});

    TCardinalDynArray eleves{99};
    Q().GetElevesDeClassePourSession(FClasse, surPartie, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{FEleve, FFrere}));
    Q().GetElevesDeClassePourSession(FClasse, 0, eleves);
    EXPECT_TRUE(eleves.empty());
}

TEST_F(RequetesRencontres, GuardiansAndTheirOtherChildren) {
    const uint32_t session = Session("Février", J(2025, 2, 3));
    const uint32_t seul = Eleve("Seul");
    Lien(FEleve, FPere, 1);
    Lien(FEleve, FMere, 2);
    Lien(FFrere, FPere, 1);
    Lien(seul, FMere, 0);
    Lien(seul, FPere, 1);

    EXPECT_FALSE(Q().AutreEnfantARencontre(FPere, FEleve, session));
    Rencontre(session, seul, {FPere});
    // The mother is no legal guardian of that child.
    EXPECT_FALSE(Q().AutreEnfantARencontre(FMere, FEleve, session));
    EXPECT_TRUE(Q().AutreEnfantARencontre(FPere, FEleve, session));
    EXPECT_FALSE(Q().AutreEnfantARencontre(FPere, FEleve, session + 100));
    // A single legal guardian: never "with one guardian".
    EXPECT_FALSE(Q().EstRencontreAvecUnSeulResponsable(seul, session));

    EXPECT_FALSE(Q().EstRencontreAvecUnSeulResponsable(FEleve, session));
    Rencontre(session, FEleve, {FMere});
    EXPECT_TRUE(Q().EstRencontreAvecUnSeulResponsable(FEleve, session));
    EXPECT_FALSE(Q().EstRencontreAvecLesDeuxResponsables(FEleve, session));
    Rencontre(session, FEleve, {FMere, FPere});
    EXPECT_TRUE(Q().EstRencontreAvecLesDeuxResponsables(FEleve, session));
}

TEST_F(RequetesRencontres, TextsOfASession) {
    const uint32_t session = Session("  Réunion \t", J(2025, 2, 3));
    TRequetesVisuRencontre& v = FBase.Requetes<TRequetesVisuRencontre>();
    QString texte = QStringLiteral("ancien");
    v.LibelleSessionRencontre(session, texte);
    EXPECT_EQ(texte, QStringLiteral("Réunion"));
    v.LibelleSessionRencontre(0, texte);
    EXPECT_TRUE(texte.isEmpty());
    v.DateSessionRencontre(session, QString(), texte);
    EXPECT_EQ(texte, DateToStr(J(2025, 2, 3)));
    v.DateSessionRencontre(session, QStringLiteral("yyyy-mm-dd"), texte);
    EXPECT_EQ(texte, QStringLiteral("2025-02-03"));
    EXPECT_THROW(v.DateSessionRencontre(session + 100, QString(), texte), EExceptionArticleInexistant);
}

} // namespace
} // namespace vsm
