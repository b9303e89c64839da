#pragma once
// Converters registered by the stored tables while one base of an older
// layout is read: record-number translators and work that waits for the end
// of a table or of the whole base.

#include "core/meta/Resultat.h"
#include "core/objects/Instanciateur.h"
#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <vector>

namespace vsm {

struct IConvertisseurPostLecture : IInterface {
    static constexpr TGUID IID = "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}"_guid;
    // Once the whole base is read: an error or null.
    virtual void Traiter(IPtr<IErreur>& AErreur) = 0;
};

struct IConvertisseurPostTable : IInterface {
    static constexpr TGUID IID = "{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}"_guid;
    // Once the table of in-memory class AXiClass is read.
    virtual void Traiter(const TClassInfo* AXiClass) = 0;
};

struct ITranslateurCardinal : IInterface {
    static constexpr TGUID IID = "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}"_guid;
    virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
    virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

// Old record numbers to new ones; 0 always stays 0, an unknown number gives 0.
class TTranslateurCardinal : public TObjetInterfacable, public ITranslateurCardinal {
    VSM_INTERFACES(TObjetInterfacable, ITranslateurCardinal)
public:
    // An old value already present raises EListError.
    void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
    // Adds or replaces.
    void ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
    uint32_t Translater(uint32_t AAncienneValeur) override;

private:
    QHash<uint32_t, uint32_t> FTranslations;
};

inline constexpr char16_t DictionnaireConvertisseurs_TitrePostLecture[] =
    u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture";
inline constexpr char16_t DictionnaireConvertisseurs_TitrePostTable[] = u"CONVERTISSEURS TraiterPostTable %s";

// One per base being read, shared by its stored tables; owns the converters.
class TDictionnaireConvertisseurs {
public:
    TDictionnaireConvertisseurs() = default;
    TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
    TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;
    ~TDictionnaireConvertisseurs();

    // Keeps the first converter of a name; a post-reading one is listed each time.
    void AjouterConvertisseur(const QString& ANom, IPtr<IInterface> AConvertisseur);
    void AjouterConvertisseurPostTable(const QString& ANom, IPtr<IInterface> AConvertisseur,
                                       const std::vector<const TClassInfo*>& AClassesXi);
    void AjouterTranslateurCardinal(const QString& ANom);
    // Nothing when the name holds no translator.
    void AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
    // 0 when the name holds no translator.
    uint32_t Translater(const QString& ANom, uint32_t AAncienneValeur);
    IPtr<IInterface> Get(const QString& ANom) const { return FDictionnaire.value(ANom); }
    bool ContainsKey(const QString& ANom) const { return FDictionnaire.contains(ANom); }

    // Runs every post-reading converter in registration order; their errors,
    // and the ordinary exceptions they raise, gathered under one title.
    IPtr<IErreur> TraiterPostLecture();
    // Runs the converters of the table class in registration order. Each one
    // runs even when an earlier one failed; the failures are logged and
    // gathered (and raised again in the libraries' debug mode).
    IPtr<IErreur> TraiterPostTable(const TClassInfo* AXiClass);

private:
    QHash<QString, IPtr<IInterface>> FDictionnaire;
    QStringList FListeConvertisseursPostLecture;
    QHash<const TClassInfo*, std::vector<IPtr<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

} // namespace vsm
