// Course labels (built-in labels changed but never deleted, lookups by origin
// and by reason, captions by kind of resource) and inspectors' disciplines.

#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_EtiquetteCours.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_RelationInspecteurDiscipline.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using GR = TypeGenreRessource;

std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

class EtiquettesCours : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiEtiquetteCours& Etiquettes() { return FBase.Xi<TXiEtiquetteCours>(); }

    uint32_t Etiquette(const QString& ARaison, TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur,
                       const QString& ALibelleProfesseur = QString()) {
        TypeEtiquetteCours e;
        Etiquettes().InitialiserArticle(e);
        e.OrigineCreation = AOrigine;
        e.Raison = ARaison;
        e.Code = ARaison.left(3).toUpper();
        e.Libelles[std::size_t(GR::Professeur)] = ALibelleProfesseur;
        e.Libelles[std::size_t(GR::Salle)] = ARaison + QStringLiteral(" (salle)");
        return Etiquettes().Creer(e);
    }
    // A built-in label as the base's loading finds or makes it.
    uint32_t Predefinie(const QString& ARaison, TypeOrigineCreationEtiquetteCours AOrigine) {
        const uint32_t n = Etiquette(ARaison, AOrigine, ARaison + QStringLiteral(" (prof)"));
        Etiquettes().ProtegerArticle(n);
        return n;
    }
};

TEST_F(EtiquettesCours, ANewLabelIsTheUsers) {
    TypeEtiquetteCours e;
    e.OrigineCreation = OCEC_Pre_Annule;
    e.Raison = QStringLiteral("reste");
    e.Libelles[2] = QStringLiteral("reste");
    Etiquettes().InitialiserArticle(e);
    EXPECT_EQ(e.OrigineCreation, OCEC_Utilisateur);
    EXPECT_TRUE(e.Raison.isEmpty());
    EXPECT_TRUE(e.Libelles[2].isEmpty());
}

TEST_F(EtiquettesCours, BuiltInLabelsChangeButStay) {
    const uint32_t annule = Predefinie(QStringLiteral("Annulé"), OCEC_Pre_Annule);
    const uint32_t perso = Etiquette(QStringLiteral("Sortie"));
    EXPECT_TRUE(Etiquettes().EstModifiable(annule));
    EXPECT_FALSE(Etiquettes().EstSupprimable(annule));
    EXPECT_TRUE(Etiquettes().EstSupprimable(perso));

    TypeEtiquetteCours e;
    Etiquettes().LireArticle(annule, e);
    e.Raison = QStringLiteral("Cours annulé");
    e.Code = QStringLiteral("ANN");
    e.Libelles[std::size_t(GR::Classe)] = QStringLiteral("Classe libérée");
    Etiquettes().Modifier(annule, e);
    EXPECT_EQ(Etiquettes().GetRaison(annule), QStringLiteral("Cours annulé"));
    EXPECT_EQ(Etiquettes().GetLibelleParGenre(annule, GR::Classe), QStringLiteral("Classe libérée"));

    // A number that designates no label protects nothing, so the label that
    // later takes it stays the user's to delete.
    Etiquettes().ProtegerArticle(perso + 1);
    EXPECT_TRUE(Etiquettes().EstSupprimable(Etiquette(QStringLiteral("Visite"))));
    Etiquettes().Vider();
    EXPECT_FALSE(Etiquettes().EstProtege(annule));
}

TEST_F(EtiquettesCours, UniqueReasonsAndOneBuiltInLabelPerOrigin) {
    Predefinie(QStringLiteral("Déplacé"), OCEC_Pre_Deplace);
    Etiquette(QStringLiteral("Sortie"));
    EXPECT_THROW(Etiquette(QStringLiteral("SORTIE")), EExceptionCreationImpossible);
    EXPECT_THROW(Etiquette(QStringLiteral("Déplacé bis"), OCEC_Pre_Deplace), EExceptionCreationImpossible);
    // The user's labels share origin 0 freely.
    EXPECT_NO_THROW(Etiquette(QStringLiteral("Voyage")));
}

TEST_F(EtiquettesCours, LookupsByOrigin) {
    const uint32_t salle = Predefinie(QStringLiteral("Changement de salle"), OCEC_Pre_ChangementSalle);
    const uint32_t aTraiter = Predefinie(QStringLiteral("A traiter"), OCEC_Pre_ATraiter);
    Etiquette(QStringLiteral("Sortie"));

    EXPECT_EQ(Etiquettes().GetNumeroStd(OCEC_Pre_ChangementSalle), salle);
    EXPECT_EQ(Etiquettes().GetNumeroStd(OCEC_Utilisateur), 0u);
    EXPECT_EQ(Etiquettes().GetNumeroStd(OCEC_Pre_Annule), 0u);
    struct Cas {
        uint32_t Origine, Attendu;
    };
    for (const Cas& c : {Cas{OCEC_Pre_ATraiter, aTraiter}, Cas{OCEC_Pre_ChangementSalle, salle},
                         Cas{OCEC_Utilisateur, 0}, Cas{18, 0}, Cas{40, 0}})
        EXPECT_EQ(Etiquettes().GetNumeroParOrigine(c.Origine), c.Attendu) << c.Origine;

    EXPECT_EQ(Etiquettes().GetRaisonStd(OCEC_Pre_ATraiter), QStringLiteral("A traiter"));
    EXPECT_EQ(Etiquettes().GetLibelleStdParGenre(OCEC_Pre_ATraiter, GR::Professeur), QStringLiteral("A traiter (prof)"));
    EXPECT_TRUE(Etiquettes().GetRaisonStd(OCEC_Utilisateur).isEmpty());
    EXPECT_TRUE(Etiquettes().GetRaisonStd(OCEC_Pre_Report).isEmpty());
    EXPECT_TRUE(Etiquettes().GetLibelleStdParGenre(OCEC_Pre_Report, GR::Salle).isEmpty());
    EXPECT_TRUE(Etiquettes().GetLibelleParGenre(salle + 20, GR::Salle).isEmpty());
    EXPECT_TRUE(Etiquettes().GetLibelleParGenre(salle, TypeGenreRessource(9)).isEmpty());
}

TEST_F(EtiquettesCours, LookupsByReason) {
    const uint32_t exceptionnel = Etiquette(QStringLiteral("Exceptionnel"));
    const uint32_t reporte = Etiquette(QStringLiteral("Reporté"));
    struct Cas {
        const char* Recherche;
        bool Approche;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"exceptionnel", false, exceptionnel},
        {"Reporté", false, reporte},
        {"Reporte", false, 0},
        {"reporte", true, reporte},
        {"EXCEPTIONNEL", true, exceptionnel},
        {"Exceptionnelle", true, 0},
        {"", true, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Etiquettes().ChercherParRaison(QString::fromUtf8(c.Recherche), c.Approche), c.Attendu)
            << c.Recherche << " " << c.Approche;
    EXPECT_EQ(Etiquettes().GetNumeroParRaison(QStringLiteral("EXCEPTIONNEL")), exceptionnel);
}

TEST_F(EtiquettesCours, BuiltInLabelOfAnAbsenceStatus) {
    const std::pair<TypeStatutMotif, TypeOrigineCreationEtiquetteCours> cas[] = {
        {TypeStatutMotif::SMAucun, OCEC_Pre_ATraiter},
        {TypeStatutMotif::Administratif, OCEC_Pre_AbsProfMotifAdmn},
        {TypeStatutMotif::Personnel, OCEC_Pre_AbsProfMotifPerso},
        {TypeStatutMotif::Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
        {TypeStatutMotif::AbsEleve, OCEC_Pre_AbsenceClasse},
        {TypeStatutMotif(7), OCEC_Pre_ATraiter},
    };
    for (const auto& [statut, origine] : cas)
        EXPECT_EQ(TXiEtiquetteCours::OrigineDeStatutMotif(statut), origine) << int(statut);
}

class DisciplinesInspecteurs : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiRelationInspecteurDiscipline& Relations() { return FBase.Xi<TXiRelationInspecteurDiscipline>(); }

    // The inspector's own rules (logins) are not the subject here.
    uint32_t Inspecteur(const QString& ANom) {
        TypeInspecteurPedagogique i;
        i.Ident = 1000 + ++FIdentsBruts;
        i.Nom = ANom;
        return FBase.Xi<TXiInspecteurPedagogique>().AjouterArticle(&i);
    }
    uint32_t Discipline(const QString& ANom, const QString& ALibelle) {
        TypeDiscipline d;
        d.Nom = ANom;
        d.Libelle = ALibelle;
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    uint32_t Relation(uint32_t AInspecteur, uint32_t ADiscipline) {
        TypeRelationInspecteurDiscipline r;
        Relations().InitialiserArticle(r);
        r.NumeroInspecteur = AInspecteur;
        r.NumeroDiscipline = ADiscipline;
        return Relations().Creer(r);
    }

    uint32_t FIdentsBruts = 0;
};

TEST_F(DisciplinesInspecteurs, PairsListsAndLabels) {
    const uint32_t lettres = Discipline(QStringLiteral("L0202"), QStringLiteral("Lettres modernes"));
    const uint32_t histoire = Discipline(QStringLiteral("L1000"), QString());
    const uint32_t maths = Discipline(QStringLiteral("L1300"), QStringLiteral("Mathématiques"));
    const uint32_t martin = Inspecteur(QStringLiteral("Martin"));
    const uint32_t bernard = Inspecteur(QStringLiteral("Bernard"));
    const uint32_t seul = Inspecteur(QStringLiteral("Petit"));
    const uint32_t sans = Inspecteur(QStringLiteral("Durand"));

    const uint32_t mHistoire = Relation(martin, histoire);
    const uint32_t mLettres = Relation(martin, lettres);
    const uint32_t bLettres = Relation(bernard, lettres);
    Relation(seul, maths);

    EXPECT_EQ(Relations().GetNumero(martin, histoire), mHistoire);
    EXPECT_EQ(Relations().GetNumero(bernard, histoire), 0u);
    EXPECT_EQ(Vecteur(Relations().ListerParInspecteur(martin)), (std::vector<uint32_t>{mLettres, mHistoire}));
    EXPECT_EQ(Vecteur(Relations().ListerParDiscipline(lettres)), (std::vector<uint32_t>{mLettres, bLettres}));
    EXPECT_EQ(Vecteur(Relations().ListerDisciplinesDInspecteur(martin)), (std::vector<uint32_t>{lettres, histoire}));

    struct Cas {
        uint32_t Inspecteur;
        const char* Attendu;
    };
    // In discipline order; the short name stands in for an empty label.
    for (const Cas& c : {Cas{martin, "Lettres modernes / L1000"}, Cas{seul, "Mathématiques"}, Cas{sans, ""},
                         Cas{sans + 10, ""}})
        EXPECT_EQ(Relations().GetLibellesDisciplines(c.Inspecteur, QStringLiteral(" / ")), QString::fromUtf8(c.Attendu))
            << c.Attendu;

    EXPECT_THROW(Relation(martin, lettres), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(martin, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(0, lettres), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Xi<TXiDiscipline>().Supprimer(histoire), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
