#pragma once
// A small stored base with transactions: one table of grades (stored through
// the transactional stored table, so its changes are journaled as "MA"), one
// settings object with its parameter block "ESSAI" (changes journaled as
// "MP"), a work session that can start, and a journal that keeps its events.

#include "core/journal/JournauxEvenements.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/values/Parametre.h"
#include "store/commands/CommandeModificationParametreBase.h"
#include "store/commands/ModulesCommandes.h"
#include "store/commands/NetBaseTrans.h"
#include "store/commands/NetParametresBase.h"
#include "store/commands/NetXiTrans.h"
#include "store/net/InstanciateurBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"
#include "store/xi/CompletionTransaction.h"
#include "tests/store/BaseMatieresNotes.h"
#include "tests/store/FichiersEssai.h"

#include <QtCore/QFile>

#include <cstring>

namespace vsm::essai {

// Two settings: the period (number 0) and the title (number 1).
class TParametresEssai : public TParametresBasePersistants {
public:
    int32_t Periode = 1;
    QString Titre;

    void SetPeriode(int32_t AValeur, bool AForcer = false) {
        if (AValeur == Periode)
            return;
        AvantModification();
        Periode = AValeur;
        if (!DiffusionInactive() || AForcer)
            EnregistrerModificationParametre(0, {IPtr<ICustomParametre>(Creer<TParametreInteger>(QString(), AValeur))},
                                             AForcer);
    }
    void SetTitre(const QString& AValeur) {
        if (AValeur == Titre)
            return;
        AvantModification();
        Titre = AValeur;
        if (!DiffusionInactive())
            EnregistrerModificationParametre(1, {IPtr<ICustomParametre>(Creer<TParametreString>(QString(), AValeur))});
    }
    void AppliquerModificationParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override {
        if (ANumero == 0)
            Periode = AParametres.GetInteger(QString());
        else if (ANumero == 1)
            Titre = AParametres.GetChaine(QString());
    }
};

class TBaseEssai : public TBaseXi {
public:
    explicit TBaseEssai(int32_t ANumero = 0) : TBaseXi(ANumero) {
        Construire();
        AttacherObjet<ICompletionTransaction>(new TCompletion(this), true);
    }
    void CreerParametres() override {
        Parametres = new TParametresEssai;
        AjouterParametres(Parametres);
    }
    void CreerTables() override {
        Notes = new TXiNote;
        AjouterTable(Notes);
    }
    uint32_t AjouterNote(uint32_t AMatiere, double AValeur) {
        TNote n;
        n.Matiere = AMatiere;
        n.Valeur = AValeur;
        return Notes->Creer(n);
    }
    void ModifierNote(uint32_t ANumero, double AValeur) {
        TNote n = *Notes->Contenu(ANumero);
        n.Valeur = AValeur;
        Notes->Modifier(ANumero, n);
    }
    // Every grade as "matiere:valeur", in number order.
    QStringList Etat() const {
        QStringList l;
        for (uint32_t n = 1; n <= Notes->NumeroMax(); ++n)
            if (Notes->ExisteArticle(n))
                l << QStringLiteral("%1:%2").arg(Notes->Contenu(n)->Matiere).arg(Notes->Contenu(n)->Valeur);
        return l;
    }

    TParametresEssai* Parametres = nullptr;
    TXiNote* Notes = nullptr;
    int TransactionsCompletees = 0;
    int Annulations = 0;
    int Validations = 0;

private:
    // Each transaction carries a record of the base's own that counts how it ended.
    class TInfosCompteur : public TInfosTransactionSupplementaire {
    public:
        explicit TInfosCompteur(TBaseEssai* ABase) : TInfosTransactionSupplementaire(QStringLiteral("Compteur")), FBase(ABase) {}
        void Rollback(bool) override { ++FBase->Annulations; }
        void Commit(bool) override { ++FBase->Validations; }

    private:
        TBaseEssai* FBase;
    };
    class TCompletion : public ICompletionTransaction {
    public:
        explicit TCompletion(TBaseEssai* ABase) : FBase(ABase) {}
        void CompleterTransaction(ITransactionBase& ATransaction) override {
            ++FBase->TransactionsCompletees;
            ATransaction.AjouterInfosSupplementaires(new TInfosCompteur(FBase));
        }

    private:
        TBaseEssai* FBase;
    };
};

// The block of the settings: key, period, check value, title.
class TNetParametresEssai : public TNetParametresBase {
public:
    using TNetParametresBase::TNetParametresBase;
    TParametresEssai* P() const { return static_cast<TParametresEssai*>(Parametres()); }
    void Ecrire(IFormatter* AFormatter) override {
        TNetParametresBase::Ecrire(AFormatter);
        AFormatter->EcrireInteger(P()->Periode);
        EcrireCanari(AFormatter);
        AFormatter->EcrireChaine(P()->Titre);
    }
    void Lire(IFormatter* AFormatter) override {
        TNetParametresBase::Lire(AFormatter);
        AFormatter->LireInteger(P()->Periode);
        VerifierCanari(AFormatter);
        AFormatter->LireChaine(P()->Titre);
    }
};

class TNetXiNote : public TNetXiTrans {
public:
    using TNetXiTrans::TNetXiTrans;
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return CreerSerialisateurDepuisType(&TypeInfoNote, int32_t(sizeof(TNote)), AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AEnregistrement, AStocke);
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                               bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AStocke, AEnregistrement);
    }
};

class TSessionEssai : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool PeutDebuter() override { return true; }
};

inline constexpr TClasseNetDatabaseFormatter ClasseEssai =
    ClasseNetDatabaseFormatter("TNetFormatterTransactions", 0x4E56, 3, true);

inline IPtr<IListeNetFormatterClass> ListeFormattersEssai() {
    return IPtr<IListeNetFormatterClass>(
        Creer<TListeNetFormatterClass>(&ClasseEssai, std::vector<const TClasseNetFormatter*>{&ClasseEssai}));
}

// The stored base: "PARAMBASE" with the block "ESSAI", the table "Notes";
// the settings blocks go in the "PARAM" section.
class TNetBaseEssai : public TNetBaseTrans {
public:
    explicit TNetBaseEssai(TBaseEssai* ABase, int32_t ANumero = 0)
        : TNetBaseTrans(ABase, ListeFormattersEssai(), QStringLiteral(".npr"), ANumero) {
        SetVersionCourante(TypeVersion({7, 2, 0, 1}, QStringLiteral("Vesmarin")));
        SetIdentifiant(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
        Donnee = Creer<TNetDonneeParametresBase>(this);
        Bloc = Creer<TNetParametresEssai>(this, ABase->Parametres, QStringLiteral("ESSAI"));
        Donnee->AjouterNetParametresBase(Bloc);
        AjouterDonnee(Donnee);
        Table = Creer<TNetXiNote>(this, std::vector<uint8_t>{1, 0}, QStringLiteral("Notes"), ABase->Notes, ABase);
        AjouterDonnee(Table);
        SetContexte(IPtr<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(this)));
        SetSessionDeTravail(IPtr<ISessionDeTravail>(Creer<TSessionEssai>(Invocateurs(), nullptr)));
        SetControle1(true);
        SetEcritureDirecteEtDiffusionActives(true);
    }
    void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        for (const auto& [cle, bloc] : Donnee->DictionnaireParametres().Blocs())
            bloc->Ecrire(AFormatter);
    }
    void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        try {
            for (const auto& [cle, bloc] : Donnee->DictionnaireParametres().Blocs())
                bloc->Lire(AFormatter);
        } catch (const Exception& e) {
            AErreur = IPtr<IErreur>(Creer<TErreur>(e.Message()));
        }
    }

    TNetDonneeParametresBase* Donnee = nullptr;
    TNetParametresEssai* Bloc = nullptr;
    TNetXiNote* Table = nullptr;
};

// A store with its stored base.
struct TBaseStockeeEssai {
    explicit TBaseStockeeEssai(int32_t ANumero = 0) : Base(ANumero) { Stockee = Creer<TNetBaseEssai>(&Base, ANumero); }
    ~TBaseStockeeEssai() { Stockee->Detruire(); }
    TBaseStockeeEssai(const TBaseStockeeEssai&) = delete;
    TBaseStockeeEssai& operator=(const TBaseStockeeEssai&) = delete;

    void Remplir() {
        Base.AjouterNote(1, 12);
        Base.AjouterNote(2, 8.5);
        Base.AjouterNote(3, 15);
        Base.Parametres->Periode = 2;
        Base.Parametres->Titre = QStringLiteral("Trimestre");
    }
    // Creates the file and loads nothing more: the base is ready to journal.
    void CreerSur(const QString& AChemin) {
        Stockee->CreerFichier(AChemin);
        Stockee->AjouterEtat(ENB_BaseChargee);
    }
    bool Modifiee() const { return Stockee->SessionDeTravail()->EstActive(); }

    TBaseEssai Base;
    TNetBaseEssai* Stockee;
};

// The journals, keeping "title|detail" of each event.
class TJournauxEssai : public TObjetInterfacable, public IJournauxEvenements {
    VSM_INTERFACES(TObjetInterfacable, IJournauxEvenements)
public:
    void CreerJournaux() override {}
    void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                          const QString& ADetail, uint32_t ANiveau) override {
        Evenements << QStringLiteral("%1|%2|%3|%4|%5").arg(ACategorie, APriorite, AInfos, ADetail).arg(ANiveau);
    }
    void DeclarerCategorie(const QString&, const QString&, const QString&, int32_t, bool, uint32_t, uint32_t) override {
    }
    void DefinirNiveauCategorie(const QString&, uint32_t) override {}
    void ActiverJournal(TypeGenreJournalEvenement, bool) override {}
    IPtr<IJournalEvenements> Journal(TypeGenreJournalEvenement) override { return nullptr; }
    QString NomFichier(TypeGenreJournalEvenement) override { return QString(); }
    TFlux* Flux(TypeGenreJournalEvenement) override { return nullptr; }
    void Afficher(TypeGenreJournalEvenement) override {}

    QStringList Evenements;
};

// Registers the journals for the life of the object.
struct TJournauxInstalles {
    TJournauxInstalles() : Journaux(Creer<TJournauxEssai>()) {
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, Journaux->Interface());
    }
    ~TJournauxInstalles() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
    IPtr<TJournauxEssai> Journaux;
};

inline void DeclarerCommandesEssai() {
    TCustomParametre::DeclarerClassesParametres();
    DeclarerCommandesModifications();
    TCommandeModificationParametreBase::Declarer();
}

// The tags of the "CMD" sections in ASuite (the bytes appended after a save):
// each section is the string "CMD", its length, then the command's class as a string.
inline QStringList TagsCommandes(const QByteArray& ASuite) {
    QStringList tags;
    qsizetype p = 0;
    while (p + 7 <= ASuite.size() && U32(ASuite, p) == 3 && ASuite.mid(p + 4, 3) == "CMD") {
        const uint32_t longueur = U32(ASuite, p + 7);
        const qsizetype corps = p + 11;
        const uint32_t lt = U32(ASuite, corps);
        tags << QString::fromUtf8(ASuite.mid(corps + 4, lt));
        p = corps + longueur;
    }
    if (p != ASuite.size())
        tags << QStringLiteral("<reste %1>").arg(ASuite.size() - p);
    return tags;
}

} // namespace vsm::essai
