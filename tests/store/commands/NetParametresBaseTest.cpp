// Parameter blocks: their stored form and its checks, the backups the open
// transactions take before a block's first change, and the settings command
// "MP" with its body and its application.

#include "FixturesTransactions.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

struct TBanc {
    explicit TBanc(const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        Formateur = IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(EncodageUTF8(), true, &Flux, false));
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

QByteArray Chaine(const QByteArray& AUtf8) {
    const int32_t n = int32_t(AUtf8.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + AUtf8;
}
QByteArray Entier(int32_t AValeur) { return QByteArray(reinterpret_cast<const char*>(&AValeur), 4); }

TInfosRollbackParametresBase* InfosDe(const IPtr<ITransactionBase>& ATransaction) {
    return dynamic_cast<TInfosRollbackParametresBase*>(
        ATransaction->GetInfosSupplementaire(QStringLiteral("INFOSTRANSPARAMBASE")));
}

class ParametresBase : public essai::TestAvecDossier {
protected:
    void SetUp() override {
        DeclarerCommandesEssai();
        TestAvecDossier::SetUp();
    }
};

} // namespace

TEST_F(ParametresBase, TheBlockIsWrittenByteForByteAndReadBack) {
    TBaseStockeeEssai b;
    b.Base.Parametres->Periode = 3;
    b.Base.Parametres->Titre = QStringLiteral("Été");
    TBanc banc;
    b.Stockee->Bloc->Ecrire(banc.Formateur.get());
    const QByteArray attendu = QByteArray() + Chaine("ESSAI") + Entier(3) + QByteArray("\xAB\xCD\xEF\xFF", 4) +
                               Chaine(QStringLiteral("Été").toUtf8());
    EXPECT_EQ(banc.Flux.Octets(), attendu);

    TBaseStockeeEssai autre;
    TBanc lecture(attendu);
    autre.Stockee->Bloc->Lire(lecture.Formateur.get());
    EXPECT_EQ(autre.Base.Parametres->Periode, 3);
    EXPECT_EQ(autre.Base.Parametres->Titre, QStringLiteral("Été"));
}

TEST_F(ParametresBase, AReadOutOfStepIsCaught) {
    const struct {
        const char* Cas;
        QByteArray Octets;
        const char* Message;
    } cas[] = {
        {"autre clé", Chaine("ANNEE") + Entier(3) + QByteArray("\xAB\xCD\xEF\xFF", 4) + Chaine(""),
         "Nom de paramètres de base incorrect (décalage ?)"},
        {"valeur de contrôle", Chaine("ESSAI") + Entier(3) + QByteArray("\xAB\xCD\xEF\xFE", 4) + Chaine(""),
         "Canary non vérifié (décalage ?)"},
        {"décalé de 4 octets", Chaine("ESSAI") + Entier(3) + Entier(0) + QByteArray("\xAB\xCD\xEF\xFF", 4),
         "Canary non vérifié (décalage ?)"},
    };
    for (const auto& c : cas) {
        TBaseStockeeEssai b;
        TBanc banc(c.Octets);
        try {
            b.Stockee->Bloc->Lire(banc.Formateur.get());
            ADD_FAILURE() << c.Cas << ": no error";
        } catch (const EExceptionLectureFichier& e) {
            ASSERT_TRUE(e.Resultat()) << c.Cas;
            EXPECT_EQ(e.Resultat()->Message(), QString::fromUtf8(c.Message)) << c.Cas;
        }
    }
}

TEST_F(ParametresBase, TheLinkOfTheSettingsObjectFollowsTheBlock) {
    TBaseEssai base;
    {
        TNetBaseEssai* stockee = Creer<TNetBaseEssai>(&base);
        EXPECT_EQ(base.Parametres->Persistance(), static_cast<IPersistanceParametresBase*>(stockee->Bloc));
        EXPECT_EQ(stockee->Bloc->NomBase(), stockee->NomBase());
        EXPECT_EQ(stockee->Bloc->NumeroBase(), 0);
        EXPECT_FALSE(stockee->Bloc->EstBaseChargee());
        // The file's full path, for the settings that build folders beside it.
        EXPECT_TRUE(stockee->Bloc->NomFichierBase().isEmpty());
        ASSERT_TRUE(stockee->SetNomFichier(QStringLiteral("/dossier/des bases/Ecole.base")));
        EXPECT_EQ(stockee->Bloc->NomFichierBase(), stockee->NomFichier());
        EXPECT_TRUE(stockee->Bloc->NomFichierBase().startsWith(QStringLiteral("/dossier/des bases/Ecole")));
        stockee->Detruire();
    }
    EXPECT_EQ(base.Parametres->Persistance(), nullptr);
    // Without a link a setter only changes the value.
    base.Parametres->SetPeriode(5);
    EXPECT_EQ(base.Parametres->Periode, 5);
}

TEST_F(ParametresBase, ADuplicateKeyIsRefused) {
    TBaseStockeeEssai b;
    TParametresEssai autres;
    TNetParametresEssai* doublon = Creer<TNetParametresEssai>(b.Stockee, &autres, QStringLiteral("ESSAI"));
    try {
        b.Stockee->Donnee->AjouterNetParametresBase(doublon);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    EXPECT_EQ(b.Stockee->Donnee->DictionnaireParametres().GetParametre(QStringLiteral("ESSAI")), b.Stockee->Bloc);
    EXPECT_EQ(b.Stockee->Donnee->DictionnaireParametres().GetParametre(QStringLiteral("ANNEE")), nullptr);
    doublon->Detruire();
}

TEST_F(ParametresBase, EachOpenTransactionBacksABlockUpOnceBeforeItsFirstChange) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);

    IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
    ASSERT_TRUE(InfosDe(externe));
    EXPECT_EQ(InfosDe(externe)->NombreBackups(), 0);
    b.Base.Parametres->SetPeriode(4);
    b.Base.Parametres->SetTitre(QStringLiteral("Annuel"));
    EXPECT_EQ(InfosDe(externe)->NombreBackups(), 1);

    IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
    b.Base.Parametres->SetPeriode(5);
    EXPECT_TRUE(InfosDe(interne)->ABackup(QStringLiteral("ESSAI")));
    EXPECT_EQ(InfosDe(externe)->NombreBackups(), 1);

    // The inner one restores the values of its own start.
    interne->Annuler();
    EXPECT_EQ(b.Base.Parametres->Periode, 4);
    EXPECT_EQ(b.Base.Parametres->Titre, QStringLiteral("Annuel"));
    // The outer one, those before its first change.
    externe->Annuler();
    EXPECT_EQ(b.Base.Parametres->Periode, 2);
    EXPECT_EQ(b.Base.Parametres->Titre, QStringLiteral("Trimestre"));
}

TEST_F(ParametresBase, AChangeInANestedTransactionBacksUpInEveryEnclosingOne) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
    IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
    b.Base.Parametres->SetPeriode(6);
    EXPECT_TRUE(InfosDe(interne)->ABackup(QStringLiteral("ESSAI")));
    EXPECT_TRUE(InfosDe(externe)->ABackup(QStringLiteral("ESSAI")));
    interne->Valider();
    externe->Annuler();
    EXPECT_EQ(b.Base.Parametres->Periode, 2);
}

TEST_F(ParametresBase, TheSettingsCommandCarriesKeyNumberAndNamedBoxes) {
    TBaseStockeeEssai b;
    TArrayParametres valeurs{
        IPtr<ICustomParametre>(Creer<TParametreBooleen>(QStringLiteral("ClotureAuto"), true)),
        IPtr<ICustomParametre>(Creer<TParametreString>(QStringLiteral("Code"), QStringLiteral("X"))),
        IPtr<ICustomParametre>(Creer<TParametreInteger>(QStringLiteral("Code"), 4))};
    auto* commande = Creer<TCommandeModificationParametreBase>(b.Stockee->Donnee, valeurs, 8, QStringLiteral("PCF"));
    IPtr<IInterface> garde(commande->Interface());
    EXPECT_EQ(commande->Actions(), ActionsCommandeToutes);
    // A later box of the same name replaces the earlier one.
    EXPECT_EQ(commande->NombreParametres(), 2);

    TBanc banc;
    commande->EcrireCommande(banc.Formateur.get(), &TFSFichierCommandes);
    const QByteArray octets = banc.Flux.Octets();
    EXPECT_TRUE(octets.startsWith(
        QByteArray(Chaine("PARAMBASE") + Chaine("PCF") + Entier(8) + Entier(2) + Chaine("ClotureAuto"))));

    auto* lue = Creer<TCommandeModificationParametreBase>();
    IPtr<IInterface> gardeLue(lue->Interface());
    TBanc lecture(octets);
    lecture.Formateur->SetContexte(b.Stockee->Contexte());
    lue->LireCommande(lecture.Formateur.get(), &TFSFichierCommandes);
    EXPECT_EQ(lecture.Flux.Restant(), 0);
    EXPECT_EQ(lue->Cible(), b.Stockee->Donnee);
    EXPECT_EQ(lue->Cle(), QStringLiteral("PCF"));
    EXPECT_EQ(lue->NumeroParametre(), 8);
    EXPECT_TRUE(lue->Parametres().GetBoolean(QStringLiteral("ClotureAuto")));
    EXPECT_EQ(lue->Parametres().GetInteger(QStringLiteral("Code")), 4);
    EXPECT_EQ(lue->Parametres().GetParametre(QStringLiteral("Code"))->Nom(), QStringLiteral("Code"));
}

TEST_F(ParametresBase, ADamagedSettingsCommandIsAReadError) {
    TBaseStockeeEssai b;
    const QByteArray debut = QByteArray() + Chaine("PARAMBASE") + Chaine("ESSAI") + Entier(0);
    for (const QByteArray& octets : {QByteArray(debut + Entier(-1)), QByteArray(debut + Entier(1000000)),
                                     QByteArray(debut + Entier(1) + Chaine(""))}) {
        auto* lue = Creer<TCommandeModificationParametreBase>();
        IPtr<IInterface> garde(lue->Interface());
        TBanc lecture(octets);
        lecture.Formateur->SetContexte(b.Stockee->Contexte());
        EXPECT_ANY_THROW(lue->LireCommande(lecture.Formateur.get(), &TFSFichierCommandes));
    }
}

TEST_F(ParametresBase, ASettingsCommandAppliesToItsBlockAndAnUnknownKeyDoesNothing) {
    TBaseStockeeEssai source;
    TBaseStockeeEssai cible;
    cible.Stockee->AjouterEtat(ENB_BaseChargee);
    const struct {
        QString Cle;
        int32_t Numero;
        int32_t Valeur;
        int32_t PeriodeAttendue;
    } cas[] = {
        {QStringLiteral("ESSAI"), 0, 9, 9}, {QStringLiteral("ABSENT"), 0, 4, 9}, {QStringLiteral("ESSAI"), 5, 4, 9}};
    for (const auto& c : cas) {
        auto* commande = Creer<TCommandeModificationParametreBase>(
            source.Stockee->Donnee,
            TArrayParametres{IPtr<ICustomParametre>(Creer<TParametreInteger>(QString(), c.Valeur))}, c.Numero, c.Cle);
        IPtr<IInterface> garde(commande->Interface());
        const TypeCommandeSerialisee s = source.Stockee->LectureEcriture()->SerialiserCommande(commande);
        cible.Stockee->LectureEcriture()->LireCommandes(s.Flux);
        EXPECT_EQ(cible.Base.Parametres->Periode, c.PeriodeAttendue) << qPrintable(c.Cle);
    }
    // Applying records nothing (no transaction was needed and no command came out).
    EXPECT_FALSE(cible.Stockee->GetTransactionCourante());
}
