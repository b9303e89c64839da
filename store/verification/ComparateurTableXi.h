#pragma once
// The comparison of one table of a first base with the table of the same
// class in a second base. Articles are matched by content, not by number:
// each article of the first base is read, its references are translated into
// the numbering of the second base through the matches already found, and its
// counterpart is looked up by key among the articles of the second base not
// matched yet. Counterparts are then compared field by field. A table whose
// articles refer to the same table is matched first with those references
// left empty, and compared in a second pass once every match is known.
//
// Every difference is an error result; nothing here raises for a difference.

#include "core/containers/EnsembleString.h"
#include "core/containers/ListeCardinal.h"
#include "core/meta/Resultat.h"
#include "store/verification/TranslateurReference.h"
#include "store/xi/IndexXi.h"
#include "store/xi/XiClientServeur.h"

#include <QtCore/QStringList>

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vsm {

class TComparateurTableXi;

// The text with its ASCII capitals made small (other letters stay).
QString MinusculesAscii(const QString& ATexte);

// Field names per table class, and names valid for every table; all stored in
// small letters.
using TDictionnaireChamps = std::unordered_map<std::type_index, TypeEnsembleString>;

class TDictionnaireChampsTables {
public:
    // Records the set of the class; a class is given its set once (EListError
    // "Doublons non autorisés" the second time).
    void SetListeChamps(std::type_index AClasse, const QStringList& ANoms);
    // Replaces the set valid for every table.
    void SetChampsToutesTables(const QStringList& ANoms);
    // The set of the class (empty when none) joined with the common set.
    TypeEnsembleString GetListeChamps(std::type_index AClasse) const;

private:
    TDictionnaireChamps FDictionnaire;
    TypeEnsembleString FChampsToutesTables;
};

// A source number that has no counterpart recorded.
class ExceptionTranslationNumero : public Exception {
public:
    // "Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d".
    ExceptionTranslationNumero(const QString& ANomClasse, uint32_t ANumero);
    VSM_EXCEPTION_MEMBRES(ExceptionTranslationNumero)
};

// A non-unique index of the destination table ordered on the compared fields,
// filled with every live article when created; deleting it takes it out of
// its table.
class TIndexComparaisonChamps : public TIndexComparaison_ {
public:
    TIndexComparaisonChamps(TXi_* ATable, const TListeInfoChamps& AChamps);
};

// The comparators of the tables of one comparison, by table class (not owned).
using TAssociationClasseComparateur = std::unordered_map<std::type_index, TComparateurTableXi*>;

// In which base's numbering the references of a record are.
enum TypeNumerotationArticle : uint8_t { NA_Source = 0, NA_Destination = 1 };

class TComparateurTableXi {
public:
    // The two tables must be of the same class (EArgumentException otherwise):
    // their records are read with one layout.
    TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest);
    virtual ~TComparateurTableXi();
    TComparateurTableXi(const TComparateurTableXi&) = delete;
    TComparateurTableXi& operator=(const TComparateurTableXi&) = delete;

    // The shared translator (not owned) and the comparators of every table (not owned).
    void SetTranslateurReferences(TTranslateurReference* ATranslateurReferences) {
        FTranslateurReferences = ATranslateurReferences;
    }
    void SetAssociationClasseComparateur(TAssociationClasseComparateur* AAssociationClasseComparateur) {
        FAssociationClasseComparateur = AAssociationClasseComparateur;
    }

    // Compares the table; AErreur receives the differences under the title
    // "Table [<class>]", or null when there is none. The names are in small
    // letters; more than one describing name chooses the describing fields,
    // otherwise every field describes an article.
    void LancerComparaison(const TypeEnsembleString& AChampsNonCompares, IPtr<IErreur>& AErreur,
                           const TypeEnsembleString& AChampsAAfficher);

    // The translation of one reference while an article of the source table
    // is read (see TFonctionTraduction). Raises ExceptionTranslationNumero
    // when the number has no counterpart.
    virtual uint32_t TraduireReference(TXiClientServeur_* ATable, uint32_t ANumero, bool AParIdent);

    // The describing fields of ARecord: "name : value" joined by ASeparateur;
    // a reference after the first field is followed by the description of
    // the article it designates when that table's comparator describes its
    // articles with chosen fields. ANumerotation tells which base the
    // references of ARecord number.
    QString DescriptionArticle(const void* ARecord, const QString& ASeparateur,
                               TypeNumerotationArticle ANumerotation = NA_Destination) const;

    // Finds the one destination article whose key equals the translated
    // source article, records the match and gives it. Errors: the source
    // article does not exist, or no single free counterpart exists. Only
    // while the table's indexes are prepared (inside LancerComparaison, or
    // when the table has a unique index of its own).
    IPtr<IErreur> TrouverArticleUnique(uint32_t ANumeroSrc, uint32_t& ANumeroDest);

    bool MoinsDeChampsAAfficher() const { return FMoinsDeChampsAAfficher; }
    TXiClientServeur_* XiSrc() const { return FXiSrc; }
    TXiClientServeur_* XiDest() const { return FXiDest; }
    const TListeInfoChamps& ChampsAAfficher() const { return FChampsAAfficher; }
    // The fields compared by the last LancerComparaison (destination table's descriptors).
    const TListeInfoChamps& ChampsCompares() const { return FChampsCompares; }

protected:
    // Reads the source article ANumero into ATampon (a record of the table)
    // and translates its references, after checking them when asked; its
    // ident in AIdentSource.
    IPtr<IErreur> LireEtTraduireArticle(uint32_t ANumero, void* ATampon, bool AVerifier, uint32_t& AIdentSource);
    // First pass: match ANumero and compare it with its counterpart.
    IPtr<IErreur> ComparerArticle(uint32_t ANumero);
    // Second pass: compare ANumero, matched in the first, references to its own table included.
    IPtr<IErreur> ComparerArticleAutoReference(uint32_t ANumero);
    IPtr<IErreur> ComparerContenus(const void* ATampon, uint32_t AIdentSource, uint32_t ANumeroDest);

    TXiClientServeur_* FXiSrc;
    TXiClientServeur_* FXiDest;
    TTranslateurReference* FTranslateurReferences = nullptr;
    TAssociationClasseComparateur* FAssociationClasseComparateur = nullptr;
    TListeInfoChamps FChampsAAfficher;
    bool FMoinsDeChampsAAfficher = false;
    std::unique_ptr<TIndexComparaisonChamps> FIndexComparaisonChamps;
    TIndexComparaison_* FIndexTrouverArticle = nullptr;
    std::optional<std::type_index> FTableVerifAutoRef;
    bool FAvecAutoReferencement = false;
    TypeListeCardinal FNumerosArticlesTrouves;

private:
    // A working record of the table, freed with its fields.
    class TTampon;

    void Preparer(const TypeEnsembleString& AChampsNonCompares);
    void ChoisirChampsAAfficher(const TypeEnsembleString& AChampsAAfficher);
    void Terminer();
    TComparateurTableXi* ComparateurDe(const TXiClientServeur_* ATable) const;
    using TypeCheminDescription = std::vector<std::pair<const TXi_*, uint32_t>>;
    QString Decrire(const void* ARecord, const QString& ASeparateur, TypeNumerotationArticle ANumerotation,
                    TypeCheminDescription& AChemin) const;
    QString DescriptionReference(const TInfoChamp* AChamp, const void* ARecord, TypeNumerotationArticle ANumerotation,
                                 TypeCheminDescription& AChemin) const;
    static uint32_t RappelTraduction(void* AData, TXiClientServeur_* ATableDest, uint32_t ANumero, bool AParIdent);

    TListeInfoChamps FChampsCompares;
    // The compared fields, for contents: without, then with the fields
    // referring to the table itself (the second pass compares those too).
    std::unique_ptr<TComparateurChamps> FComparateurContenus;
    std::unique_ptr<TComparateurChamps> FComparateurContenusAutoReference;
    bool FSecondePasse = false;
};

} // namespace vsm
