#pragma once
// The stored form of one store table: its payload in the base file (an 8-byte
// header, then one entry per article, each behind a check word), its
// persistence link, through which the store table's creations, modifications
// and deletions go, and the application of article commands read back.
// Per-table descendants convert between the table's record and its stored
// layout.
//
// Payload: last ident allocated (u32), record count N (i32), then N entries:
// "ArTi" (0x69547241) and the record, or "AnEc" (0x63456E41) alone when the
// article could not be converted.

#include "store/net/NetDonnee.h"
#include "store/xi/XiClientServeur.h"

#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace vsm {

class TBaseXi;
class TDictionnaireConvertisseurs;
class TActionPostLectureArticle;
struct TClassInfo;

inline constexpr uint32_t CanaryArticle = 0x69547241;         // "ArTi"
inline constexpr uint32_t CanaryArticleNonEcrit = 0x63456E41; // "AnEc"

// The kind of an article change, handed to every hook and command.
inline constexpr int32_t GenreArticleCreation = 0;
inline constexpr int32_t GenreArticleModification = 1;
inline constexpr int32_t GenreArticleSuppression = 2;

// Marks the error a conversion returns to have its article left out of the
// reading without any message.
struct IAbandonLectureArticle : IInterface {
    static constexpr TGUID IID = "{716E7DDD-2B98-4AD7-9373-2B21ECC6A896}"_guid;
};

class TErreurAbandonLectureArticle : public TErreur, public IAbandonLectureArticle {
    VSM_INTERFACES(TErreur, IAbandonLectureArticle)
    VSM_OBJET_SERIALISABLE(TErreurAbandonLectureArticle)
public:
    TErreurAbandonLectureArticle() : TErreur(QString()) {}
};
VSM_DEFINIR_OBJET_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)

// The class descriptor under which the converters of a table class are filed
// (TDictionnaireConvertisseurs keys its post-table converters by class
// descriptor, the store keys its tables by type): one per table class, made on
// first request, alive for the whole process, named after the class. Main
// thread only, like the reading of a base.
const TClassInfo* ClasseInfoDeTable(const std::type_info& AClasseTable);

// The record buffers in a stored table's layout that commands carry: each
// made empty by the table's record serializer and given back to it.
class TTamponEnregistrement {
public:
    TTamponEnregistrement() = default;
    TTamponEnregistrement(TTamponEnregistrement&& AAutre) noexcept;
    TTamponEnregistrement& operator=(TTamponEnregistrement&& AAutre) noexcept;
    ~TTamponEnregistrement();

    explicit operator bool() const { return FConteneur != nullptr; }
    TConteneurParametre* Conteneur() const { return FConteneur; }
    // The record itself, in the stored layout.
    void* Valeur() const;

private:
    friend class TNetXi;
    TTamponEnregistrement(IPtr<ISerialisateurParametre> ASerialisateur, TConteneurParametre* AConteneur);
    void Liberer();

    IPtr<ISerialisateurParametre> FSerialisateur;
    TConteneurParametre* FConteneur = nullptr;
};

class TNetXi : public TCustomNetTable, public IPersistanceXi {
    VSM_INTERFACES(TCustomNetTable, IPersistanceXi)
public:
    // Installs itself as AXi's persistence link unless the base has no persistence.
    TNetXi(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom, TXiClientServeur_* AXi,
           TBaseXi* ABaseXi);
    ~TNetXi() override;

    TXiClientServeur_* Xi() const { return FXi; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    int32_t NombreEnregistrements() const { return FNombreEnregistrements; }

    // Hooks around a change (kind 0 creation, 1 modification, 2 deletion); nothing here.
    virtual void AvantChangement(int32_t AGenre, uint32_t ANumero, const void* AEnregistrement);
    virtual void ApresChangement(int32_t AGenre, uint32_t ANumero);
    // Reads or writes one record in the stored layout (ATampon: the working
    // record or a command's buffer); enciphered when the table is.
    virtual void LireEnregistrement(IFormatter* AFormatter, TConteneurParametre* ATampon);
    virtual void EcrireEnregistrement(IFormatter* AFormatter, TConteneurParametre* ATampon);
    virtual void LireEnregistrementSpecifique(IFormatter* AFormatter, void* AEnregistrement);
    virtual void EcrireEnregistrementSpecifique(IFormatter* AFormatter, const void* AEnregistrement);
    // Records a change in the base's command journal; nothing here.
    virtual void EnregistrerModification(int32_t AGenre, uint32_t ANumero);
    // "Article inexistant %s (%s)".
    virtual QString MessageArticleInexistant();
    // An element of the base's state set is about to be set, or has just been
    // cleared; nothing here.
    virtual void AvantAjoutEtat(uint8_t) {}
    virtual void ApresRetraitEtat(uint8_t) {}

    // Hooks around a command applied outside reading; nothing here.
    virtual void AvantCommande(int32_t AGenre, uint32_t ANumero);
    virtual void ApresCommande(int32_t AGenre, uint32_t ANumero);
    // After an article (ANumero) is inserted while the base is read, from the
    // stored record ATampon into AEnregistrement; empties AErreur here.
    virtual void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                       void* AEnregistrement);

    // --- Partial sending: the identifiers of the articles to write.
    void DebutEnvoiPartiel() override { FEnvoiPartiel.clear(); }
    void FinEnvoiPartiel() override { FEnvoiPartiel.clear(); }
    void AjouterNumeroEnvoiPartiel(uint32_t AIdent) { FEnvoiPartiel.insert(AIdent); }
    bool EstNumeroEnvoiPartiel(uint32_t AIdent) const { return FEnvoiPartiel.count(AIdent) != 0; }
    // In ascending order; ERangeError outside 0..count-1.
    uint32_t NumeroEnvoiPartiel(int32_t AIndice) const;
    int32_t NombreNumerosEnvoiPartiel() const { return int32_t(FEnvoiPartiel.size()); }

    // --- Actions run on every article read; the table owns them.
    void AjouterActionPostLecture(TActionPostLectureArticle* AAction);
    int32_t NombreActionsPostLecture() const { return FActionsPostLecture ? int32_t(FActionsPostLecture->size()) : 0; }

    // The converters of the base being read (not owned); cleared once the
    // table's reading ends. Without one set, the stored base's.
    void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }
    TDictionnaireConvertisseurs* Convertisseurs() const;

    // --- Record buffers in the stored layout.
    TTamponEnregistrement AllouerTampon() const;
    // The value written with a serialised article beside its record.
    int32_t TailleTampon() const { return TailleEnregistrement(); }

    // --- Writing
    // Sets the record count, then the four writing phases.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    // --- Reading
    void LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    // The store's initial articles, then the converters waiting for this table.
    void ApresLecture(IPtr<IErreur>& AErreur) override;
    QString NomClasseContenu() override;
    uint32_t NombreArticles() override { return FXi ? FXi->NombreArticles() : 0; }

    // --- Single articles
    // The article ANumero converted into ATampon (emptied first); its ident.
    // 0 and an untouched buffer when ANumero has no article. A conversion
    // error is raised (EExceptionSerialisationArticle).
    uint32_t ConvertirArticleVersStocke(uint32_t ANumero, void* ATampon);
    // One stored record read from AFormatter into AEnregistrement, or
    // AEnregistrement written to it; a conversion error is raised
    // (EExceptionDeserialisationArticle / EExceptionSerialisationArticle).
    void LireArticleDepuisFormateur(IFormatter* AFormatter, void* AEnregistrement);
    void EcrireArticleVersFormateur(const void* AEnregistrement, IFormatter* AFormatter);
    // For the per-table conversions: ADetail gathered under "Erreur conversion
    // déserialisation %s (%s)" or "Erreur conversion sérialisation %s".
    void ErreurConversionDeserialisation(IPtr<IErreur>& AErreur, const QString& ADetail);
    void ErreurConversionSerialisation(IPtr<IErreur>& AErreur, const QString& ADetail);

    // Applies one command read back: creates (AGenre 0), modifies (1) or
    // deletes (2) the article of ident AIdent (of number AIdent in a table
    // without idents) from the stored record ATampon.
    // A failure is given in AErreur, never raised: a modification or deletion
    // whose ident has no article gives MessageArticleInexistant(). While the
    // base is read (ENB_LectureEnCours) no hook around the command or the
    // change runs, ApresInsertionLecture runs instead. The command is neither
    // journaled nor counted as a modification of the base.
    void TraiterCommande(const void* ATampon, int32_t AGenre, IPtr<IErreur>& AErreur, uint32_t AIdent);

    // IPersistanceXi: each refusal is raised as its result.
    uint32_t CreerArticle(void* AContenu) override;
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override;
    void SupprimerArticle(uint32_t ANumero) override;
    QString NomTable() override { return Nom(); }

private:
    void EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur);
    void LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    void Debuter();
    bool EnLecture() const;
    QString TexteRefus() const;

    std::set<uint32_t> FEnvoiPartiel;
    int32_t FNombreEnregistrements = 0;
    TXiClientServeur_* FXi;
    TBaseXi* FBaseXi;
    TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
    std::unique_ptr<std::vector<std::unique_ptr<TActionPostLectureArticle>>> FActionsPostLecture;
    bool FLienInstalle = false;
};

// A stored table whose stored layout is the table's own record type: the
// conversions copy the record.
class TNetXiIdentique : public TNetXi {
public:
    using TNetXi::TNetXi;
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override;
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                 bool AFlag) override;
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                               bool AFlag) override;
};

// An action run on each article read, once its conversion asked for it
// (Activer); reset (Init) before every conversion.
class TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    virtual ~TActionPostLectureArticle();
    TActionPostLectureArticle(const TActionPostLectureArticle&) = delete;
    TActionPostLectureArticle& operator=(const TActionPostLectureArticle&) = delete;

    void Activer() { FActif = true; }
    bool Actif() const { return FActif; }
    virtual void Init();
    // Nothing (AErreur emptied) unless active; otherwise Executer, an
    // exception becoming "Exception TActionPostLectureArticle.DoExecuter"
    // followed by its message.
    void DoExecuter(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur);

protected:
    virtual void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;

    TBaseXi* FBaseXi;
    bool FActif = false;
};

// The persistence link of a store table the base file does not hold: idents
// and changes, nothing stored.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* AXi) : TObjetInterfacable(true), FXi(AXi) {}

    // EExceptionCreationImpossible (the ident drawn given back) when the table refuses.
    uint32_t CreerArticle(void* AContenu) override;
    // EExceptionModificationImpossible when the table refuses.
    void ModifierArticle(uint32_t ANumero, const void* AContenu) override;
    // EExceptionArticleInexistant when the table cannot delete.
    void SupprimerArticle(uint32_t ANumero) override;
    // The table's class name followed by "_tmp".
    QString NomTable() override;

private:
    TXiClientServeur_* FXi;
};

} // namespace vsm
