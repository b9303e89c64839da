#pragma once
// The client-server table: a table with a cursor that adds what a base needs
// beyond storage. An article may carry an "ident" field, a stable identifier
// drawn from a counter that never goes back; reference fields (the number or
// the ident of an article of another table) are checked on every creation and
// modification, and an article still referred to cannot be deleted. The table
// may hand its writes to a persistence object (its stored form), which records
// and publishes them; the checks stay here.
//
// Every operation is written once over untyped records; `TXiClientServeur<T>`
// only adds typed signatures and the typed cursor.

#include "core/containers/ListeCardinal.h"
#include "store/xi/GestionCourant.h"

#include <QtCore/QStringList>

#include <typeindex>
#include <unordered_map>

namespace vsm {

class TXiClientServeur_;
class TAssocParGenreValeurEtTable;

// The stored form of a table, which performs its writes with their recording,
// identifier drawing and notification; each raises on failure.
struct IPersistanceXi : IInterface {
    static constexpr TGUID IID = "{5E3B7C1A-2D4F-4A86-9B0E-7C1D2E3F4A5B}"_guid;
    // The number of the article created; the content receives its ident.
    virtual uint32_t CreerArticle(void* AContenu) = 0;
    virtual void ModifierArticle(uint32_t ANumero, const void* AContenu) = 0;
    virtual void SupprimerArticle(uint32_t ANumero) = 0;
    // The name under which the table is stored in its base.
    virtual QString NomTable() = 0;
};

struct IXiClientServeur : IInterface {
    static constexpr TGUID IID = "{9A1C4E27-6B3D-4F58-8E2A-1D0C3B4A5F69}"_guid;
    virtual IPtr<IPersistanceXi> GetPersistance() = 0;
    virtual void SetPersistance(IPtr<IPersistanceXi> APersistance) = 0;
};

// The values a reference may not take even when the article exists (built-in articles).
class TListeValInterdites {
public:
    void Ajouter(uint32_t AValeur) { FValeurs.push_back(AValeur); }
    bool Contient(uint32_t AValeur) const;
    bool EstVide() const { return FValeurs.empty(); }

private:
    std::vector<uint32_t> FValeurs;
};

// Rewrites a reference: gets the destination table, the current destination
// number and whether the field holds an ident; answers the value to store.
using TFonctionTraduction = uint32_t (*)(void* AData, TXiClientServeur_* ATableDest, uint32_t ANumero, bool AParIdent);

// A reference field of a table (its owner) towards one table, or towards the
// table that a kind field of the same record designates.
class TReferencement : public IReferencementXi {
public:
    TReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner) : FChamp(AChamp), FOwner(AOwner) {}
    ~TReferencement() override;
    TReferencement(const TReferencement&) = delete;
    TReferencement& operator=(const TReferencement&) = delete;

    TInfoChamp* Champ() const { return FChamp; }
    TXiClientServeur_* Owner() const { return FOwner; }

    virtual bool EstValide(const void* AContenu) const = 0;
    virtual TXiClientServeur_* TableDestination(const void* AContenu) const = 0;
    virtual uint32_t NumeroReference(const void* AContenu) const = 0;
    virtual void Traduire(void* AContenu, TFonctionTraduction AFonction, void* AData) const = 0;
    virtual bool EstAutoReference() const = 0;
    virtual void Enregistrer() = 0;
    virtual bool MemeValeur(const void* A, const void* B) const = 0;
    virtual std::vector<TXiClientServeur_*> TablesDestination() const = 0;
    virtual TypeListeCardinal ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                      bool AIgnorerAutoreference) const = 0;

    QString ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const override;

protected:
    TInfoChamp* FChamp;
    TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
public:
    TImplReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise, bool AParIdent);

    bool EstValide(const void* AContenu) const override;
    uint32_t NumeroReference(const void* AContenu) const override;
    void Traduire(void* AContenu, TFonctionTraduction AFonction, void* AData) const override;
    // The forbidden-value list that applies to the content, or null.
    virtual TListeValInterdites* ValeursInterdites(const void* AContenu) const = 0;
    virtual QString NomDestination() const = 0;
    QString ToString() const override;
    TypeListeCardinal ListeNumerosReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                              bool AIgnorerAutoreference) const override;
    // Whether some article refers to ANumeroArticle, without listing them.
    bool ExisteReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                           bool AIgnorerAutoreference) const;

    bool NullAutorise() const { return FNullAutorise; }
    bool ParIdent() const { return FParIdent; }
    TIndexComparaison_* IndexRecherche() const { return FIndexRecherche; }
    uint32_t ValeurChamp(const void* AContenu) const;

protected:
    // Finds (or creates) the owner's index on the given key fields.
    void PreparerIndexRecherche(const TListeInfoChamps& AChamps);
    // Writes into ACle (a zero record of the owner) each search key that finds
    // the articles referring to ANumeroArticle of ATableDest, and calls AAction
    // with it; stops when AAction answers true. False when there is no key.
    using TActionCle = bool (*)(void* AContexte, const void* ACle);
    virtual bool PourChaqueCle(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, void* ACle,
                               TActionCle AAction, void* AContexte) const = 0;
    // The searched value: the number, or the destination article's ident (0: nobody can refer to it).
    uint32_t ValeurCherchee(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const;

    bool FNullAutorise;
    bool FParIdent;
    TIndexComparaison_* FIndexRecherche = nullptr;
    int32_t FNbChamps = 1;
};

class TReferencementSimple : public TImplReferencement {
public:
    TReferencementSimple(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TXiClientServeur_* ATableDest,
                         bool ANullAutorise, bool AParIdent);

    TXiClientServeur_* TableDestination(const void*) const override { return FTableDest; }
    bool EstAutoReference() const override;
    void Enregistrer() override;
    bool MemeValeur(const void* A, const void* B) const override;
    std::vector<TXiClientServeur_*> TablesDestination() const override { return {FTableDest}; }
    TListeValInterdites* ValeursInterdites(const void*) const override { return &FValsInterdites; }
    QString NomDestination() const override;

protected:
    bool PourChaqueCle(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, void* ACle, TActionCle AAction,
                       void* AContexte) const override;

private:
    TXiClientServeur_* FTableDest;
    mutable TListeValInterdites FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement {
public:
    TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TInfoChamp* AChampGenre,
                           const TTypeInfo* ATypeInfoGenre, std::vector<TXiClientServeur_*> ATables, bool ANullAutorise,
                           bool AParIdent);

    TXiClientServeur_* TableDestination(const void* AContenu) const override;
    bool EstAutoReference() const override;
    void Enregistrer() override;
    bool MemeValeur(const void* A, const void* B) const override;
    std::vector<TXiClientServeur_*> TablesDestination() const override { return FTables; }
    TListeValInterdites* ValeursInterdites(const void* AContenu) const override;
    QString NomDestination() const override;

    TListeValInterdites* ValeursInterditesDuGenre(uint32_t AGenre) const;
    uint32_t Genre(const void* AContenu) const;

protected:
    bool PourChaqueCle(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, void* ACle, TActionCle AAction,
                       void* AContexte) const override;

private:
    uint32_t FMaxValGenre;
    TInfoChamp* FChampGenre;
    const TTypeInfo* FTypeInfoChampGenre;
    std::vector<TXiClientServeur_*> FTables;
    mutable std::vector<TListeValInterdites> FValsInterdites;
};

using TListeReferencements = std::vector<std::shared_ptr<TImplReferencement>>;

// Which table each value of a kind enumeration designates; owned by the base.
class TAssocParGenreValeurEtTable {
public:
    void Declarer(const TTypeInfo* AEnumeration, std::vector<TXiClientServeur_*> ATables);
    // Empty when the enumeration was never declared.
    const std::vector<TXiClientServeur_*>& TablesDeGenre(const TTypeInfo* AEnumeration) const;
    // Null when none.
    TXiClientServeur_* TableDuGenre(const TTypeInfo* AEnumeration, uint32_t AValeur) const;

private:
    std::unordered_map<const TTypeInfo*, std::vector<TXiClientServeur_*>> FAssoc;
};

class TXiClientServeur_ : public TXiCourant, public IXiClientServeur {
    VSM_INTERFACES(TXiCourant, IXiClientServeur)
public:
    // AGenreIndexIdent: 0 no ident index, 1 a unique one, 2 a non-unique one. It
    // is given here rather than asked of an override, which a constructor cannot reach.
    explicit TXiClientServeur_(const TypeDescriptionArticle& ADescription, int32_t AGenreIndexIdent = 1);
    ~TXiClientServeur_() override;

    // Declare the table's references and forbidden values; the base calls them
    // once every table exists.
    virtual void DeclarerReferences();
    virtual void DeclarerValeursInterdites();
    int32_t GenreIndexIdent() const { return FGenreIndexIdent; }

    // The key under which the base files the table: its own class.
    std::type_index ClasseTable() const { return std::type_index(typeid(*this)); }
    void DefinirAssociationGenres(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenres = AAssoc; }
    TAssocParGenreValeurEtTable* AssociationGenres() const { return FAssocGenres; }

    // --- Idents
    bool AIdent() const { return FIndexIdent != nullptr; }
    TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
    TInfoChamp* InfoChampIdent() const { return FInfoChampIdent; }
    uint32_t DernierIdent() const { return FCompteurIdent; }
    uint32_t ProchainIdent();
    void DefinirDernierIdent(uint32_t AValeur) { FCompteurIdent = AValeur; }
    uint32_t IdentDeContenu(const void* AContenu) const;
    void DefinirIdentContenu(void* AContenu, uint32_t AIdent) const;
    uint32_t NumeroDIdent(uint32_t AIdent) const;
    uint32_t NumeroDIdentVerifie(uint32_t AIdent) const;
    uint32_t IdentDeNumero(uint32_t ANumero) const;
    uint32_t IdentDeNumeroVerifie(uint32_t ANumero) const;
    TCardinalDynArray IdentsDeNumeros(std::span<const uint32_t> ANumeros) const;
    TCardinalDynArray NumerosParIdent() const;

    // A new empty table of the same record type: its cursor and ident index, no
    // other index, no reference (it holds copies of deleted articles).
    virtual std::unique_ptr<TXiClientServeur_> CreerCopieVide() const = 0;

    // --- Guarded writes (each checks everything before it changes anything)
    // The content receives the ident drawn for it.
    uint32_t Creer(void* AContenu);
    void Modifier(uint32_t ANumero, const void* AContenu);
    void Supprimer(uint32_t ANumero);
    IPtr<IPersistanceXi> GetPersistance() override { return FPersistance; }
    void SetPersistance(IPtr<IPersistanceXi> APersistance) override { FPersistance = std::move(APersistance); }

    // --- Declarations (from DeclarerReferences / DeclarerValeursInterdites)
    void DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    void DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    void DeclarerReferenceParGenre(const TTypeInfo* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                   const QString& ANomChampGenre, const QString& ANomChamp);
    void DeclarerValeurInterdite(const QString& ANomChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(const QString& ANomChamp, uint32_t AGenre, uint32_t AValeur);
    // DeclarerValeurInterdite on every element of an array field named with "[*]".
    void InterdireValeurReference(const QString& ANomChamp, uint32_t AValeur);

    // --- Empty articles and lookups
    // Fills a record with the table's empty article: cleared, then the table's defaults.
    virtual void InitialiserContenu(void* AContenu) { ViderContenu(AContenu); }
    // The indexes that would refuse AContenu as a new article.
    std::vector<TIndexComparaison_*> IndexRefusantContenu(const void* AContenu) const;
    // Places ACurseur before the first article in number order.
    void InitialiserCurseurAuDebut(TCurseurIndexXi& ACurseur) const;
    // The article whose label (the first text key field of AIndex) equals
    // ATexte ignoring case, accents and blanks at either end, and whose other
    // key fields equal those of ACle (a record of the table; zero when null);
    // only the entry the key with the ASCII form of ATexte leads to is compared.
    // 0 when none.
    uint32_t ChercherParLibelleTolerant(TIndexComparaison_* AIndex, const QString& ATexte, const void* ACle = nullptr);

    // --- Checks and queries
    const TListeReferencements& ReferencementsSortants() const { return FReferencesSortantes; }
    const std::vector<TImplReferencement*>& ReferencementsEntrants() const { return FReferencesEntrantes; }
    void AjouterReferencementEntrant(TImplReferencement* AReferencement);
    TReferencements ReferencesInvalides(const void* AContenu) const;
    void VerifierReferences(const void* AContenu) const;
    void VerifierAvantModification(uint32_t ANumero, const void* ANouveau) const;
    void VerifierAvantSuppression(uint32_t ANumero) const;
    bool EstReference(uint32_t ANumero) const;
    bool EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const;
    bool EstReferenceParTables(uint32_t ANumero, std::span<TXiClientServeur_* const> ATables) const;
    bool EstReferenceHorsTables(uint32_t ANumero, std::span<TXiClientServeur_* const> ATables) const;
    uint32_t NombreReferences(uint32_t ANumero) const;
    TypeListeCardinal ListeNumerosReferencantParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const;
    void TraduireReferences(void* AContenu, bool AVerifier, TFonctionTraduction AFonction, void* AData) const;
    bool TableReferenceePourChamp(const TInfoChamp* AChamp, const void* AContenu, TXiClientServeur_*& ATable) const;
    TListeInfoChamps ChampsAutoReferences() const;
    TIndexComparaison_* IndexUniqueSansAutoReference() const;
    // While suspended, a 0 is accepted in every reference field. Ending the
    // suspension checks every article and raises at the first invalid one,
    // leaving the suspension on.
    void SuspendreVerificationReferences(bool ASuspendre);
    bool VerificationReferencesSuspendue() const { return FVerificationSuspendue; }

    // The transactional state: a cancelled transaction gives the ident counter back.
    void SauverEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;
    uint32_t AjouterArticle(const void* AContenu) override;

private:
    void CreerIndexIdent(bool AUnique);
    void EnregistrerReferencement(std::shared_ptr<TImplReferencement> AReferencement);
    TImplReferencement* ReferencementSurChamp(const QString& ANomChamp) const;
    template <class Filtre>
    bool EstReferenceSi(uint32_t ANumero, Filtre AFiltre) const;

    int32_t FPositionIdent = -1;
    uint32_t FCompteurIdent = 0;
    // The counter before an ident drawn for a creation still running, which a
    // transaction level opened by that creation must save.
    uint32_t FCompteurAvantTirage = 0;
    bool FTirageEnCours = false;
    TIndexComparaison_* FIndexIdent = nullptr;
    TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
    bool FVerificationSuspendue = false;
    TListeReferencements FReferencesSortantes;
    std::vector<TImplReferencement*> FReferencesEntrantes;
    IPtr<IPersistanceXi> FPersistance;
    TInfoChamp* FInfoChampIdent = nullptr;
    int32_t FGenreIndexIdent;
};

// The typed table.
template <class T>
class TXiClientServeur : public TXiClientServeur_ {
public:
    using TypeContenu = T;
    using TypeArticle = TArticle<T>;

    explicit TXiClientServeur(int32_t AGenreIndexIdent = 1)
        : TXiClientServeur_(TArticle<T>::DecrireArticle(), AGenreIndexIdent) {
        InitialiserGestionCourant();
    }

    TGestionCourant<T>* Courant() const { return static_cast<TGestionCourant<T>*>(GestionCourant()); }
    TArticle<T>* GetArticle(uint32_t ANumero, int32_t AMode = 0) const {
        return static_cast<TArticle<T>*>(ChercherArticleParNumero(ANumero, AMode));
    }
    bool ChercherArticle(uint32_t ANumero, TArticle<T>*& AArticle) const {
        AArticle = GetArticle(ANumero);
        return AArticle != nullptr;
    }
    // EExceptionArticleInexistant when absent.
    void LireArticle(uint32_t ANumero, T& AContenu) const {
        CopierContenu(&AContenu, ContenuArticle(ChercherArticleParNumero(ANumero, 1)));
    }
    // False and the empty article (all zero, without the table's defaults) when absent.
    bool LireArticleSiExiste(uint32_t ANumero, T& AContenu) const { return TXi_::LireArticle(ANumero, &AContenu); }
    void InitialiserArticle(T& AContenu) { InitialiserArticleVide(AContenu); }
    // Clears the record; a table overrides it to put its defaults after the clearing.
    virtual void InitialiserArticleVide(T& AContenu) { ViderContenu(&AContenu); }
    void InitialiserContenu(void* AContenu) final { InitialiserArticleVide(*static_cast<T*>(AContenu)); }
    std::vector<TIndexComparaison_*> IndexRefusantArticle(const T& AContenu) const {
        return IndexRefusantContenu(&AContenu);
    }
    const T* Contenu(uint32_t ANumero) const { return static_cast<const T*>(ContenuParNumero(ANumero)); }
    uint32_t Creer(T& AContenu) { return TXiClientServeur_::Creer(&AContenu); }
    uint32_t Creer(const T& AContenu) {
        T copie = AContenu;
        return TXiClientServeur_::Creer(&copie);
    }
    void Modifier(uint32_t ANumero, const T& AContenu) { TXiClientServeur_::Modifier(ANumero, &AContenu); }
    void ViderContenu(void* AContenu) override { Description().Vider(AContenu); }
    std::unique_ptr<TXiClientServeur_> CreerCopieVide() const override {
        return std::make_unique<TXiClientServeur<T>>(GenreIndexIdent());
    }

    // A comparison index on named fields ("!" before a name: descending).
    TIndexComparaison<T>* CreerIndex(bool AUnique, const QStringList& AChamps) {
        return new TIndexComparaison<T>(this, nullptr, MethodeDeclIndex(AUnique),
                                        TComparateurChamps::CreerDepuisChamps(AChamps, InfosChamps()));
    }
    // The same with a declaration method giving each article's mode.
    TIndexComparaison<T>* CreerIndexDeclare(const QStringList& AChamps, TMethodeModeIndexation ADeclaration) {
        return new TIndexComparaison<T>(this, nullptr, ADeclaration,
                                        TComparateurChamps::CreerDepuisChamps(AChamps, InfosChamps()));
    }
    // An index ordered by a comparison method (records, then the number of key levels).
    TIndexComparaison<T>* CreerIndexParComparaison(bool AUnique, TComparaisonIndex AComparaison) {
        return new TIndexComparaison<T>(this, nullptr, MethodeDeclIndex(AUnique), AComparaison, TListeInfoChamps());
    }

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
        return std::make_unique<TGestionCourant<T>>(this);
    }
};

} // namespace vsm
