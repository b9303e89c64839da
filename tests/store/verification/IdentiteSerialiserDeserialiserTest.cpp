// The stored-form round-trip check of a base: conversions that do not give
// the article back, records that do not read back as written, conversion
// failures, the memory of empty tables and the report file.

#include "store/verification/IdentiteSerialiserDeserialiser.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/PileGestionMessageSimple.h"
#include "platform/win/Arguments.h"
#include "platform/win/DossiersSpeciaux.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "tests/store/BaseMatieresNotes.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using essai::TBaseMatieresNotes;
using essai::TMatiere;

namespace {

constexpr TClasseNetDatabaseFormatter ClasseEssaiVerification =
    ClasseNetDatabaseFormatter("TNetFormatterEssaiVerification", 0x4E56, 3, true);

enum class TypeDefaut { Aucun, ConversionInfidele, RelectureInfidele, EchecConversion };

// The subjects' stored table, with one chosen fault.
class TNetXiMatieres : public TNetXiIdentique {
public:
    TNetXiMatieres(TNetBase* ABase, TXiClientServeur_* AXi, TBaseXi* ABaseXi, TypeDefaut ADefaut)
        : TNetXiIdentique(ABase, {1, 0}, QStringLiteral("Matieres"), AXi, ABaseXi), FDefaut(ADefaut) {}

    TypeOptionsNetTable OptionsParDefaut() const override {
        TypeOptionsNetTable o;
        o.LectureEcritureSpecifique = FDefaut == TypeDefaut::RelectureInfidele;
        return o;
    }
    // The code read back is one more than the code written.
    void EcrireEnregistrementSpecifique(IFormatter* AFormatter, const void* AEnregistrement) override {
        AFormatter->EcrireInteger(static_cast<const TMatiere*>(AEnregistrement)->Code);
    }
    void LireEnregistrementSpecifique(IFormatter* AFormatter, void* AEnregistrement) override {
        int32_t code = 0;
        AFormatter->LireInteger(code);
        static_cast<TMatiere*>(AEnregistrement)->Code = code + 1;
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                 bool AFlag) override {
        TNetXiIdentique::ConvertirDepuisStockage(AStocke, AEnregistrement, AErreur, AFlag);
        if (FDefaut == TypeDefaut::ConversionInfidele)
            static_cast<TMatiere*>(AEnregistrement)->Libelle += QStringLiteral(" (lu)");
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                               bool AFlag) override {
        if (FDefaut == TypeDefaut::EchecConversion && static_cast<const TMatiere*>(AEnregistrement)->Code == 20) {
            ErreurConversionSerialisation(AErreur, QStringLiteral("code refusé"));
            return;
        }
        TNetXiIdentique::ConvertirVersStockage(AEnregistrement, AStocke, AErreur, AExtra, AFlag);
    }

private:
    TypeDefaut FDefaut;
};

// A base of subjects (codes 10, 20, 30 when filled) and grades, with its stored form.
struct TBaseStockee {
    explicit TBaseStockee(TypeDefaut ADefaut, bool AMatieres = true, bool ANotes = false) {
        Stockee = Creer<TNetBase>(
            &Base,
            IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                &ClasseEssaiVerification, std::vector<const TClasseNetFormatter*>{&ClasseEssaiVerification})),
            QStringLiteral(".npr"));
        Stockee->AjouterDonnee(new TNetXiMatieres(Stockee, Base.Matieres, &Base, ADefaut));
        Stockee->AjouterDonnee(
            Creer<TNetXiIdentique>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Notes"), Base.Notes, &Base));
        if (AMatieres)
            for (int i = 1; i <= 3; ++i) {
                TMatiere m;
                m.Code = i * 10;
                m.Libelle = QStringLiteral("Matière %1").arg(i);
                Base.Matieres->Creer(m);
            }
        if (ANotes) {
            essai::TNote n;
            n.Valeur = 12;
            Base.Notes->Creer(n);
        }
    }
    ~TBaseStockee() { Stockee->Detruire(); }

    TBaseMatieresNotes Base;
    TNetBase* Stockee;
};

const QString Etoiles(57, QLatin1Char('*'));

// The report's lines; the file starts with the UTF-8 byte-order mark and ends each line with CR LF.
QStringList LireRapport(const QString& AChemin) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<absent>")};
    QByteArray octets = f.readAll();
    if (!octets.startsWith("\xEF\xBB\xBF") || !octets.endsWith("\r\n"))
        return {QStringLiteral("<mal formé>")};
    QStringList lignes = QString::fromUtf8(octets.mid(3)).split(QStringLiteral("\r\n"));
    lignes.removeLast();
    return lignes;
}

// Answers every message with AReponse and keeps the texts asked, while it lives.
class TReponses {
public:
    explicit TReponses(int32_t AReponse) {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
            [this, AReponse](const QString& AMessage, const QString&, uint8_t) {
                Questions << AMessage;
                return AReponse;
            },
            false));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    ~TReponses() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    QStringList Questions;

private:
    IPtr<IPileGestionMessageSimple> FPile;
};

class IdentiteSerialiserDeserialiser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FRapport = FDossier.filePath(QStringLiteral("rapport.txt"));
        // Without a message handler the question answers yes: each test starts with no memory.
        TBaseStockee vide(TypeDefaut::Aucun, false, false);
        TIdentiteSerialiserDeserialiser::Verifier(vide.Stockee, FRapport);
    }
    QTemporaryDir FDossier;
    QString FRapport;
};

} // namespace

TEST_F(IdentiteSerialiserDeserialiser, ChaqueDefautDonneSaLigne) {
    const QStringList vides{Etoiles, QStringLiteral("Aucun article dans la table Notes"), Etoiles,
                            QStringLiteral("1 tables vides")};
    struct TCas {
        const char* Nom;
        TypeDefaut Defaut;
        QStringList Lignes;
    };
    const TCas cas[] = {
        {"aucun défaut", TypeDefaut::Aucun, {}},
        {"une conversion qui ne rend pas l'article",
         TypeDefaut::ConversionInfidele,
         {QStringLiteral("Erreur comparaison NetArticle dans la table Matieres - NumeroArticle = 1"),
          QStringLiteral("Erreur comparaison NetArticle dans la table Matieres - NumeroArticle = 2"),
          QStringLiteral("Erreur comparaison NetArticle dans la table Matieres - NumeroArticle = 3")}},
        {"un enregistrement relu autrement qu'écrit",
         TypeDefaut::RelectureInfidele,
         {QStringLiteral("Erreur comparaison persistance dans la table Matieres - NumeroArticle = 1"),
          QStringLiteral("Erreur comparaison persistance dans la table Matieres - NumeroArticle = 2"),
          QStringLiteral("Erreur comparaison persistance dans la table Matieres - NumeroArticle = 3")}},
        {"une conversion en échec arrête sa table",
         TypeDefaut::EchecConversion,
         {QStringLiteral("Exception dans la table Matieres = Erreur conversion sérialisation Matieres")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseStockee base(c.Defaut);
        EXPECT_EQ(TIdentiteSerialiserDeserialiser::Verifier(base.Stockee, FRapport), FRapport);
        EXPECT_EQ(LireRapport(FRapport), c.Lignes + vides);
    }
}

TEST_F(IdentiteSerialiserDeserialiser, LaMemoireDesTablesVidesSOublieSurDemande) {
    struct TCas {
        const char* Nom;
        int32_t Reponse;
        QStringList Lignes;
    };
    const TCas cas[] = {
        // Kept: "Matieres" had articles at the first check, so it is not listed.
        {"gardée", I_MessageSimple::cNon, {Etoiles, Etoiles, QStringLiteral("0 tables vides")}},
        {"oubliée",
         I_MessageSimple::cOui,
         {Etoiles, QStringLiteral("Aucun article dans la table Matieres"), Etoiles, QStringLiteral("1 tables vides")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        {
            TBaseStockee premiere(TypeDefaut::Aucun, true, false);
            TIdentiteSerialiserDeserialiser::Verifier(premiere.Stockee, FRapport);
        }
        TReponses reponses(c.Reponse);
        TBaseStockee seconde(TypeDefaut::Aucun, false, true);
        TIdentiteSerialiserDeserialiser::Verifier(seconde.Stockee, FRapport);
        EXPECT_EQ(reponses.Questions,
                  QStringList{QStringLiteral("Voulez-vous réinitialiser la mémorisation des tables vides ?")});
        EXPECT_EQ(LireRapport(FRapport), c.Lignes);
    }
}

TEST_F(IdentiteSerialiserDeserialiser, LeRapportParDefautPorteLeNomDuProgramme) {
    const struct {
        const char* Programme;
        const char* Fichier;
    } cas[] = {
        {"/opt/vesmarin/vesmarin", "vesmarin.verificateurDeserialiserSerialiser.txt"},
        {"/opt/vesmarin/Vesmarin.exe", "Vesmarin.verificateurDeserialiserSerialiser.txt"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Programme);
        win::EnregistrerArguments(QStringList{QString::fromUtf8(c.Programme)});
        EXPECT_EQ(TIdentiteSerialiserDeserialiser::CheminRapportParDefaut(),
                  win::DossierDonnees() + QStringLiteral("/Orvandel/") + QString::fromUtf8(c.Fichier));
    }
    win::EnregistrerArguments(QStringList());
}
