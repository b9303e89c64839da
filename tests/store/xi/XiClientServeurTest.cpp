#include "FixturesClientServeur.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

// Two civilities (1 is a built-in one, forbidden as a target once the base
// declared its forbidden values), two classes with idents 1 and 2.
class ClientServeur : public ::testing::Test {
protected:
    void SetUp() override {
        TCivilite c;
        c.Code = 10;
        Base.Civilites->Creer(c);
        c.Code = 20;
        Base.Civilites->Creer(c);
        Base.Classes->Creer(TClasse{});
        Base.Classes->Creer(TClasse{});
        Base.DeclarerValeursInterditesTables();
    }
    TXiEleve& Eleves() { return *Base.Eleves; }

    TBaseTest Base;
};

TEST_F(ClientServeur, CreationTireLesIdentsEtLesEcritDansLeContenu) {
    for (uint32_t attendu = 1; attendu <= 3; ++attendu) {
        TEleve e = Eleve(1);
        const uint32_t n = Eleves().Creer(e);
        EXPECT_EQ(e.ident, attendu);
        EXPECT_EQ(Eleves().IdentDeNumero(n), attendu);
        EXPECT_EQ(Eleves().NumeroDIdent(attendu), n);
    }
    EXPECT_EQ(Eleves().DernierIdent(), 3u);
    EXPECT_EQ(Eleves().NumeroDIdent(99), 0u);
    EXPECT_EQ(Eleves().NumeroDIdentVerifie(0), 0u);
    EXPECT_THROW(Eleves().NumeroDIdentVerifie(99), EExceptionArticleInexistant);
    EXPECT_THROW(Eleves().IdentDeNumeroVerifie(99), EExceptionArticleInexistant);
    EXPECT_EQ(Vecteur(Eleves().NumerosParIdent()), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(ClientServeur, ValiditeDesReferencesALaCreation) {
    struct TCas {
        const char* Nom;
        TEleve Contenu;
        bool Valide;
    } const cas[] = {
        {"toutes valides", Eleve(2, 2, 0, 1, 2), true},
        {"numéro vers un article absent", Eleve(1, 7), false},
        {"valeur interdite bien que l'article existe", Eleve(1, 1), false},
        {"ident absent", Eleve(9), false},
        {"0 refusé sans null", Eleve(0), false},
        {"0 accepté avec null", Eleve(1, 0, 0, 0, 0), true},
        {"genre vers la table des classes, numéro absent", Eleve(1, 0, 0, 1, 3), false},
        {"genre sans table : tout est accepté", Eleve(1, 0, 0, 2, 12345), true},
        {"autoréférence vers un élève absent", Eleve(1, 0, 5), false},
    };
    for (const auto& c : cas) {
        const uint32_t avant = Eleves().NombreArticles();
        const uint32_t compteur = Eleves().DernierIdent();
        if (c.Valide) {
            EXPECT_NO_THROW(Eleves().Creer(c.Contenu)) << c.Nom;
        } else {
            EXPECT_THROW(Eleves().Creer(c.Contenu), EExceptionReferencementInvalide) << c.Nom;
            EXPECT_EQ(Eleves().NombreArticles(), avant) << c.Nom;
            EXPECT_EQ(Eleves().DernierIdent(), compteur) << c.Nom;
        }
    }
}

TEST_F(ClientServeur, MessageDeReferencementInvalideSousDebug) {
    TOptionsTemporaires options;
    options->debug = true;
    try {
        Eleves().Creer(Eleve(9, 7));
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de référencement : TXiEleve : (null_ok) NumeroCivilite -> "
                                              "TXiCivilite, TXiEleve : (par_ident) IdentClasse -> TXiClasse"));
        EXPECT_EQ(e.Referencements().size(), 2u);
    }
}

TEST_F(ClientServeur, TexteDesReferences) {
    const auto& refs = Eleves().ReferencementsSortants();
    ASSERT_EQ(refs.size(), 4u);
    EXPECT_EQ(refs[0]->ToString(), QStringLiteral("TXiEleve : (null_ok) NumeroCivilite -> TXiCivilite"));
    EXPECT_EQ(refs[1]->ToString(), QStringLiteral("TXiEleve : (par_ident) IdentClasse -> TXiClasse"));
    EXPECT_EQ(refs[3]->ToString(), QStringLiteral("TXiEleve : (null_ok) Ressource -> Table du genre Genre"));
    const uint32_t numeros[] = {4, 7};
    EXPECT_EQ(refs[2]->ToStringAvecNumeros(numeros), QStringLiteral("TXiEleve : (null_ok) Frere -> TXiEleve[4, 7]"));
}

TEST_F(ClientServeur, ModificationNeReverifiePasUneReferenceInchangee) {
    const uint32_t n = Eleves().Creer(Eleve(1, 2));
    // Civility 2 becomes forbidden after the article took it.
    Eleves().DeclarerValeurInterdite(QStringLiteral("NumeroCivilite"), 2);
    TEleve e;
    Eleves().LireArticle(n, e);
    e.Note = 15;
    EXPECT_NO_THROW(Eleves().Modifier(n, e));
    EXPECT_EQ(Eleves().Contenu(n)->Note, 15);
    // Changing the field checks it.
    e.NumeroCivilite = 7;
    EXPECT_THROW(Eleves().Modifier(n, e), EExceptionReferencementInvalide);
    EXPECT_EQ(Eleves().Contenu(n)->NumeroCivilite, 2u);
}

TEST_F(ClientServeur, IdentiteProtegeeEtArticleAbsent) {
    const uint32_t n = Eleves().Creer(Eleve(1));
    TEleve e = *Eleves().Contenu(n);
    e.ident = 42;
    try {
        Eleves().Modifier(n, e);
        FAIL();
    } catch (const EOperationImpossibleCS&) {
        FAIL() << "un changement d'ident n'est pas une opération impossible";
    } catch (const EExceptionModificationIdent& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Tentative de modification d'un champ protégé (ident)"));
    }
    EXPECT_EQ(Eleves().Contenu(n)->ident, 1u);
    EXPECT_THROW(Eleves().Modifier(99, e), EExceptionArticleInexistant);
    EXPECT_THROW(Eleves().Supprimer(99), EExceptionArticleInexistant);
}

TEST_F(ClientServeur, SuppressionDUnArticleReference) {
    TOptionsTemporaires options;
    options->debug = true;
    Eleves().Creer(Eleve(1, 2));
    Eleves().Creer(Eleve(2, 2));
    const uint32_t seul = Eleves().Creer(Eleve(1));
    TEleve e = *Eleves().Contenu(seul);
    e.Frere = seul; // refers only to itself
    Eleves().Modifier(seul, e);

    EXPECT_TRUE(Base.Civilites->EstReference(2));
    EXPECT_EQ(Base.Civilites->NombreReferences(2), 2u);
    try {
        Base.Civilites->Supprimer(2);
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Tentative de suppression d'un article référencé : "
                                               "TXiEleve : (null_ok) NumeroCivilite -> TXiCivilite[1, 2]"));
        EXPECT_EQ(ex.NumeroArticle(), 2u);
        EXPECT_EQ(ex.Referencements().size(), 1u);
    }
    EXPECT_TRUE(Base.Civilites->ExisteArticle(2));

    // Referred to by ident: class 1 (ident 1) has two students.
    EXPECT_EQ(Base.Classes->NombreReferences(1), 2u);
    EXPECT_THROW(Base.Classes->Supprimer(1), EExceptionReferencementArticleSurSuppression);

    EXPECT_FALSE(Eleves().EstReference(seul));
    // Referred to by itself and by a brother: the brother counts.
    const uint32_t frere = Eleves().Creer(Eleve(1, 0, seul));
    EXPECT_TRUE(Eleves().EstReference(seul));
    EXPECT_EQ(Eleves().NombreReferences(seul), 1u);
    EXPECT_THROW(Eleves().Supprimer(seul), EExceptionReferencementArticleSurSuppression);
    Eleves().Supprimer(frere);
    EXPECT_NO_THROW(Eleves().Supprimer(seul));
    EXPECT_FALSE(Eleves().ExisteArticle(seul));
}

TEST_F(ClientServeur, RequetesSurLesReferencesEntrantes) {
    Eleves().Creer(Eleve(1, 2, 0, 0, 2)); // kind 0: civility 2 through Ressource too
    Eleves().Creer(Eleve(1, 0, 0, 1, 2)); // kind 1: class 2
    const TXiClientServeur_* eleves = &Eleves();
    EXPECT_EQ(Base.Civilites->NombreReferences(2), 2u);
    EXPECT_EQ(Base.Classes->NombreReferences(2), 1u);
    EXPECT_EQ(Base.Classes->NombreReferences(1), 2u);
    EXPECT_TRUE(Base.Civilites->EstReferenceParTable(2, eleves));
    EXPECT_FALSE(Base.Civilites->EstReferenceParTable(2, Base.Classes));
    TXiClientServeur_* const seulement[] = {&Eleves()};
    EXPECT_TRUE(Base.Civilites->EstReferenceParTables(2, seulement));
    EXPECT_FALSE(Base.Civilites->EstReferenceHorsTables(2, seulement));
    EXPECT_EQ(Base.Civilites->ListeNumerosReferencantParTable(2, eleves), (TypeListeCardinal{1, 1}));
    EXPECT_TRUE(Base.Civilites->ListeNumerosReferencantParTable(2, Base.Classes).IsEmpty());

    TXiClientServeur_* table = nullptr;
    TEleve e = Eleve(1, 0, 0, 1, 2);
    EXPECT_TRUE(Eleves().TableReferenceePourChamp(Eleves().InfosChamps().GetInfoChamp("Ressource"), &e, table));
    EXPECT_EQ(table, Base.Classes);
    EXPECT_FALSE(Eleves().TableReferenceePourChamp(Eleves().InfosChamps().GetInfoChamp("Note"), &e, table));
    ASSERT_EQ(Eleves().ChampsAutoReferences().size(), 1u);
    EXPECT_EQ(Eleves().ChampsAutoReferences()[0]->FNomChamp, QStringLiteral("Frere"));
}

TEST_F(ClientServeur, TraductionDesReferences) {
    TEleve e = Eleve(2, 2, 0, 1, 1);
    struct TRenumerotation {
        static uint32_t Traduire(void*, TXiClientServeur_* ATable, uint32_t ANumero, bool AParIdent) {
            const uint32_t nouveau = ANumero == 2 ? 1 : ANumero;
            return AParIdent ? ATable->IdentDeNumero(nouveau) : nouveau;
        }
    };
    Eleves().TraduireReferences(&e, true, &TRenumerotation::Traduire, nullptr);
    EXPECT_EQ(e.NumeroCivilite, 1u);
    EXPECT_EQ(e.IdentClasse, 1u);
    EXPECT_EQ(e.Ressource, 1u);
    // Checking first refuses an invalid content before anything is rewritten.
    TEleve invalide = Eleve(9, 2);
    EXPECT_THROW(Eleves().TraduireReferences(&invalide, true, &TRenumerotation::Traduire, nullptr),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(invalide.NumeroCivilite, 2u);
}

TEST_F(ClientServeur, SuspensionDeLaVerification) {
    Eleves().SuspendreVerificationReferences(true);
    const uint32_t n = Eleves().Creer(Eleve(0)); // 0 without null accepted while suspended
    EXPECT_THROW(Eleves().Creer(Eleve(9)), EExceptionReferencementInvalide) << "only 0 is let through";
    EXPECT_THROW(Eleves().SuspendreVerificationReferences(false), EExceptionReferencementInvalide);
    EXPECT_TRUE(Eleves().VerificationReferencesSuspendue());
    TEleve e = *Eleves().Contenu(n);
    e.IdentClasse = 1;
    Eleves().Modifier(n, e);
    EXPECT_NO_THROW(Eleves().SuspendreVerificationReferences(false));
    EXPECT_FALSE(Eleves().VerificationReferencesSuspendue());
}

TEST_F(ClientServeur, TransactionAnnuleeRendLIdent) {
    Eleves().Creer(Eleve(1));
    Eleves().Creer(Eleve(1));
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransaction(&Base, transaction);
    TEleve e = Eleve(1);
    const uint32_t n = Eleves().Creer(e);
    EXPECT_EQ(e.ident, 3u);
    transaction.Annuler();
    EXPECT_FALSE(Eleves().ExisteArticle(n));
    EXPECT_EQ(Eleves().DernierIdent(), 2u);
    TEleve suivant = Eleve(1);
    Eleves().Creer(suivant);
    EXPECT_EQ(suivant.ident, 3u);

    // A validated transaction keeps what it drew.
    TSetupBaseXi::DebuterTransaction(&Base, transaction);
    Eleves().Creer(Eleve(1));
    transaction.Valider();
    EXPECT_EQ(Eleves().DernierIdent(), 4u);
}

TEST_F(ClientServeur, CreationRefuseeParUnIndexRendLIdent) {
    TCivilite doublon;
    doublon.Code = 10;
    EXPECT_THROW(Base.Civilites->Creer(doublon), EExceptionCreationImpossible);
    EXPECT_EQ(Base.Civilites->DernierIdent(), 2u);
    EXPECT_EQ(Base.Civilites->NombreArticles(), 2u);
}

TEST_F(ClientServeur, ErreursDeDeclaration) {
    try {
        Eleves().DeclarerValeurInterdite(QStringLiteral("Absent"), 3);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Reference champ invalide : Absent"));
    }
    try {
        Eleves().DeclarerValeurInterdite(QStringLiteral("Note"), 3);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Referencement non declare sur champ : Note"));
    }
    // A value forbidden for one kind only.
    Eleves().DeclarerValeurInterditeParGenre(QStringLiteral("Ressource"), 1, 2);
    EXPECT_THROW(Eleves().Creer(Eleve(1, 0, 0, 1, 2)), EExceptionReferencementInvalide);
    EXPECT_NO_THROW(Eleves().Creer(Eleve(1, 0, 0, 0, 2)));
}

// Records the writes handed to it, performing them on the table.
class TPersistanceTest : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    explicit TPersistanceTest(TXiClientServeur_* ATable) : FTable(ATable) {}
    uint32_t CreerArticle(void* AContenu) override {
        FJournal << QStringLiteral("C");
        FTable->DefinirIdentContenu(AContenu, FTable->ProchainIdent());
        return FTable->AjouterArticle(AContenu);
    }
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override {
        FJournal << QStringLiteral("M%1").arg(ANumero);
        FTable->ModifierArticle(ANumero, AContenu);
    }
    void SupprimerArticle(uint32_t ANumero) override {
        FJournal << QStringLiteral("S%1").arg(ANumero);
        FTable->SupprimerArticle(ANumero);
    }
    QString NomTable() override { return QStringLiteral("Eleves"); }
    QStringList FJournal;

private:
    TXiClientServeur_* FTable;
};

TEST_F(ClientServeur, LaPersistanceRecoitLesEcrituresVerifiees) {
    IPtr<TPersistanceTest> persistance(Creer<TPersistanceTest>(&Eleves()));
    Eleves().SetPersistance(IPtr<IPersistanceXi>(persistance.get()));
    EXPECT_THROW(Eleves().Creer(Eleve(9)), EExceptionReferencementInvalide);
    const uint32_t n = Eleves().Creer(Eleve(1));
    TEleve e = *Eleves().Contenu(n);
    e.Note = 3;
    Eleves().Modifier(n, e);
    Eleves().Supprimer(n);
    EXPECT_EQ(persistance->FJournal, (QStringList{"C", "M1", "S1"}));
    Eleves().SetPersistance(nullptr);
}

TEST_F(ClientServeur, CopieVideEtIndexUnique) {
    Base.Civilites->Creer(TCivilite{0, 30});
    std::unique_ptr<TXiClientServeur_> copie = Base.Civilites->CreerCopieVide();
    EXPECT_EQ(copie->NombreArticles(), 0u);
    EXPECT_TRUE(copie->AIdent());
    EXPECT_EQ(copie->NombreHooks(), 1) << "the ident index only";
    EXPECT_TRUE(copie->ReferencementsSortants().empty());
    EXPECT_NE(copie->GestionCourant(), nullptr);

    EXPECT_EQ(Base.Civilites->IndexUniqueSansAutoReference(), Base.Civilites->FIndexCode);
    EXPECT_EQ(Eleves().IndexUniqueSansAutoReference(), nullptr);
}

} // namespace
