// The student-membership verifier: bounds brought into the school year and
// the student's presence, memberships outside the year or on a dummy resource
// deleted, and the checks that only run from the declared lists.

#include "exchange/consistency/VerificateurRelationRessourceEleve.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

using Entree = void (*)(TBaseXiAmb*, IPtr<IErreur>&);

class Relations : public ::testing::Test {
protected:
    TXiRelationRessourceEleve& Xi() { return b.B().Xi<TXiRelationRessourceEleve>(); }
    uint32_t Relation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                      TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Xi().Creer(r);
    }
    // A student without any membership yet.
    uint32_t Eleve(const char* ANom, TDateTime AEntree = 0, TDateTime ASortie = 0) {
        const uint32_t eleve = b.FArticles.Eleve(QString::fromUtf8(ANom));
        TypeEleve e = *b.B().Xi<TXiEleve>().Contenu(eleve);
        e.Prenom = QStringLiteral("Léa");
        e.DateEntreeEtablissement = AEntree;
        e.DateSortieEtablissement = ASortie;
        b.B().Xi<TXiEleve>().Modifier(eleve, e);
        return eleve;
    }
    uint32_t Partition(bool AGaev) {
        TypePartition p;
        b.B().Xi<TXiPartition>().InitialiserArticle(p);
        p.Nom = QStringLiteral("Langues");
        p.NumeroClasse = b.FClasse;
        p.Gaev = AGaev;
        return b.B().Xi<TXiPartition>().Creer(p);
    }
    uint32_t Partie(const char* ANom, uint32_t APartition) {
        TXiPartieDeClasse& parties = b.B().Xi<TXiPartieDeClasse>();
        TypePartieDeClasse p;
        parties.InitialiserArticle(p);
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = b.FClasse;
        p.NumeroPartition = APartition;
        return parties.Creer(p);
    }
    std::pair<TDateTime, TDateTime> Dates(uint32_t ARelation) {
        const TypeRelationRessourceEleve* r = Xi().Contenu(ARelation);
        return r ? std::pair{r->DateDebut, r->DateFin} : std::pair<TDateTime, TDateTime>{-1, -1};
    }
    // The whole verifier with its declared correctors and checks.
    IPtr<IErreur> VerifierTout() {
        IPtr<IErreur> erreur;
        TVerificateurTable::CorrigerUnitaire<TVerificateurRelationRessourceEleve>(&b.B(), &Xi(), erreur, {});
        return erreur;
    }

    BaseNotes b;
};

struct CasBornes {
    const char* Nom;
    Entree Verifier;
    TDateTime Debut, Fin;
    TDateTime DebutApres, FinApres; // -1: deleted
    const char* Constat;            // empty: nothing reported
};

class BornesDeRelation : public Relations, public ::testing::WithParamInterface<CasBornes> {};

TEST_P(BornesDeRelation, RameneeOuSupprimee) {
    const CasBornes& c = GetParam();
    const uint32_t eleve = Eleve("LEMOINE");
    const uint32_t relation = Relation(TypeGenreRessource::Classe, b.FClasse, eleve, c.Debut, c.Fin);

    IPtr<IErreur> erreur;
    c.Verifier(&b.B(), erreur);

    EXPECT_EQ(Dates(relation), (std::pair{c.DebutApres, c.FinApres}));
    const QString texte = Texte(erreur.get());
    if (!*c.Constat) {
        EXPECT_FALSE(erreur) << texte.toStdString();
        return;
    }
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Constat))) << texte.toStdString();
    // Brought into the year once, then tested sound: one finding.
    EXPECT_EQ(texte.count(QString::fromUtf8(c.Constat)), 1) << texte.toStdString();
}

const Entree Bornes = &TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve;
const Entree Annee = &TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire;

INSTANTIATE_TEST_SUITE_P(
    Cas, BornesDeRelation,
    ::testing::Values(
        CasBornes{"DebutLaVeilleDeLAnnee", Bornes, EncodeDate(2025, 8, 31), J(6, 30), J(9, 1), J(6, 30),
                  "La relation possède au moins une borne hors de l'année scolaire (31/08/2025 - 30/06/2026)"},
        CasBornes{"FinApresLAnnee", Bornes, J(9, 1), J(7, 14), J(9, 1), J(6, 30),
                  "La relation possède au moins une borne hors de l'année scolaire (01/09/2025 - 14/07/2026)"},
        CasBornes{"BornesInclusives", Bornes, J(9, 1), J(6, 30), J(9, 1), J(6, 30), ""},
        CasBornes{"FinOuverteGardee", Bornes, J(9, 1), TXiRelationRessourceEleve::cDateFinOuverte, J(9, 1),
                  TXiRelationRessourceEleve::cDateFinOuverte, ""},
        CasBornes{"ToutEntiereApresLAnnee", Annee, J(7, 2), J(7, 20), -1, -1,
                  "La relation est hors année scolaire (02/07/2026 - 20/07/2026)"},
        CasBornes{"RencontrantLAnneeGardee", Annee, EncodeDate(2025, 8, 20), J(9, 3), EncodeDate(2025, 8, 20), J(9, 3), ""}),
    [](const ::testing::TestParamInfo<CasBornes>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Relations, HorsAnneeSupprimeeAvantLesBornes) {
    const uint32_t eleve = Eleve("LEMOINE");
    const uint32_t apres = Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(7, 2), J(7, 20));
    IPtr<IErreur> erreur;
    TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire(&b.B(), erreur);
    TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve(&b.B(), erreur);
    EXPECT_FALSE(Xi().ExisteArticle(apres));
    EXPECT_FALSE(Texte(erreur.get()).contains(QStringLiteral("au moins une borne")));
}

struct CasPresence {
    const char* Nom;
    TDateTime Entree, Sortie;
    TDateTime DebutApres, FinApres;
    const char* Presence;
};

class PresenceDansLEtablissement : public Relations, public ::testing::WithParamInterface<CasPresence> {};

TEST_P(PresenceDansLEtablissement, BornesRameneesDansLaPresence) {
    const CasPresence& c = GetParam();
    const uint32_t eleve = Eleve("LEMOINE", c.Entree, c.Sortie);
    const uint32_t relation = Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(9, 1), J(6, 30));

    IPtr<IErreur> erreur;
    TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab(&b.B(), erreur);

    EXPECT_EQ(Dates(relation), (std::pair{c.DebutApres, c.FinApres}));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("La relation possède au moins une borne non compatible avec la présence "
                                              "de l'élève dans l'établissement Relation : (01/09/2025 - 30/06/2026), "
                                              "Présence : (") +
                               QString::fromUtf8(c.Presence) + QStringLiteral("), Élève : LEMOINE Léa")))
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceDansLEtablissement,
    ::testing::Values(CasPresence{"EntreeApresLeDebut", J(9, 15), 0, J(9, 15), J(6, 30), "15/09/2025 - ..."},
                      CasPresence{"SortieDansLaRelation", J(9, 1), J(1, 31), J(9, 1), J(1, 31),
                                  "01/09/2025 - 31/01/2026"}),
    [](const ::testing::TestParamInfo<CasPresence>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Relations, EleveDisparuRelationSupprimee) {
    // Nothing can bring the dates into the presence of a missing student: the
    // rewrite does not cure, the membership goes.
    const uint32_t eleve = Eleve("LEMOINE");
    const uint32_t relation = Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(9, 1), J(6, 30));
    static_cast<TXi_&>(b.B().Xi<TXiEleve>()).SupprimerArticle(eleve);
    IPtr<IErreur> erreur;
    TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab(&b.B(), erreur);
    EXPECT_FALSE(Xi().ExisteArticle(relation));
}

TEST_F(Relations, ClasseBidonSupprimee) {
    TXiClasse& classes = b.B().Xi<TXiClasse>();
    const uint32_t vide = b.FArticles.Classe(QStringLiteral("vide"));
    classes.SetNumeroClasseVide(vide);
    const uint32_t eleve = Eleve("LEMOINE");
    const uint32_t bidon = Relation(TypeGenreRessource::Classe, vide, eleve, J(9, 1), J(10, 1));
    const uint32_t reelle = Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(10, 2), J(6, 30));

    IPtr<IErreur> erreur;
    TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon(&b.B(), erreur);

    EXPECT_FALSE(Xi().ExisteArticle(bidon));
    EXPECT_TRUE(Xi().ExisteArticle(reelle));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(
        QStringLiteral("L'élève LEMOINE Léa est présent dans la classe bidon du 01/09/2025 au 01/10/2025.")))
        << texte.toStdString();
}

TEST_F(Relations, ListesDeclareesPartieEtGenre) {
    const uint32_t eleve = Eleve("LEMOINE");
    Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(9, 1), J(1, 31));
    Relation(TypeGenreRessource::Classe, b.FAutreClasse, eleve, J(2, 1), J(6, 30));
    const uint32_t partie = Partie("Anglais", Partition(false));
    // The student changed class during the span of the class-part membership.
    const uint32_t surDeuxClasses = Relation(TypeGenreRessource::PartieDivision, partie, eleve, J(9, 1), J(6, 30));
    const uint32_t dansSaClasse = Relation(TypeGenreRessource::PartieDivision, partie, eleve, J(9, 1), J(1, 2));
    const uint32_t groupe = Relation(TypeGenreRessource::Groupe, b.Groupe("G1", {b.FClasse}), eleve, J(9, 1),
                                     J(6, 30));

    const QString texte = Texte(VerifierTout().get());

    EXPECT_FALSE(Xi().ExisteArticle(surDeuxClasses));
    EXPECT_TRUE(Xi().ExisteArticle(dansSaClasse));
    EXPECT_FALSE(Xi().ExisteArticle(groupe));
    EXPECT_TRUE(texte.contains(QStringLiteral("Partie de classe incorrect"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("GenreRessource incorrect"))) << texte.toStdString();
}

TEST_F(Relations, DatesInverseesEtPartiesGaevSoeursSignalees) {
    const uint32_t eleve = Eleve("LEMOINE");
    Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(9, 1), J(6, 30));
    const uint32_t partition = Partition(true);
    const uint32_t gaev = Partie("Espagnol", partition);
    const uint32_t soeur1 = Partie("Allemand", partition);
    const uint32_t soeur2 = Partie("Italien", partition);
    const uint32_t r = Relation(TypeGenreRessource::PartieDivision, gaev, eleve, J(9, 1), J(12, 1));
    Relation(TypeGenreRessource::PartieDivision, soeur1, eleve, J(11, 1), J(11, 30));
    Relation(TypeGenreRessource::PartieDivision, soeur2, eleve, J(10, 1), J(10, 31));
    Relation(TypeGenreRessource::Classe, b.FClasse, eleve, J(3, 1), J(2, 1));

    const QString texte = Texte(VerifierTout().get());

    // Reported only: both stay as they were.
    EXPECT_EQ(Dates(r), (std::pair{J(9, 1), J(12, 1)}));
    EXPECT_TRUE(texte.contains(QStringLiteral("L'élève LEMOINE Léa appartient en même temps à la partie GAEV Espagnol "
                                              "et aux parties de la même partition : Allemand, Italien, ")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Date de relation incoherente : 01/03/2026 > 01/02/2026 -> 3A LEMOINE Léa ")))
        << texte.toStdString();
}

} // namespace
