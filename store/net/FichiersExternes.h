#pragma once
// The shared types of the external files of a base (documents, photos,
// letters kept beside the base file): the description of one kind of external
// file, the result of an external-file operation and the base of the
// instanciator that gives a base its external-file configuration.

#include "core/meta/Resultat.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vsm {

enum TypeOptionGenreFichierExterne : uint8_t {
    OGFEX_ASynchroniser,
    OGFEX_SuppressionFichiersObsoletes,
    OGFEX_APublier,
};
using TypeOptionsGenreFichierExterne = uint8_t; // a set: bit (1 << option)

inline constexpr TypeOptionsGenreFichierExterne OptionGenreFichierExterne(TypeOptionGenreFichierExterne AOption) {
    return TypeOptionsGenreFichierExterne(1u << AOption);
}

class TInfosGenreFichierExterne {
public:
    TInfosGenreFichierExterne(uint32_t AGenre, const QString& ARepertoireRacinePrincipal,
                              const QString& ASousRepertoireGenre, TypeOptionsGenreFichierExterne AOptions)
        : FGenre(AGenre), FRepertoireRacinePrincipal(ARepertoireRacinePrincipal),
          FSousRepertoireGenre(ASousRepertoireGenre), FOptions(AOptions) {}

    // The main root folder joined with the kind's sub-folder.
    QString GetRepertoireRacine() const;
    bool AOption(TypeOptionGenreFichierExterne AOption) const {
        return (FOptions & OptionGenreFichierExterne(AOption)) != 0;
    }

    uint32_t FGenre;
    QString FRepertoireRacinePrincipal;
    QString FSousRepertoireGenre;
    TypeOptionsGenreFichierExterne FOptions;
};

struct IResultatFichierExterne : IInterface {
    static constexpr TGUID IID = "{8F3D6A20-B1C4-4E57-9A2E-6D05C8B4F1E7}"_guid;
    virtual uint8_t Code() = 0;
};

class TResultatFichierExterne : public TResultat, public IResultatFichierExterne {
    VSM_INTERFACES(TResultat, IResultatFichierExterne)
    VSM_OBJET_SERIALISABLE(TResultatFichierExterne)
public:
    TResultatFichierExterne() = default;
    TResultatFichierExterne(uint8_t ACode, const QString& ADetail) : FDetail(ADetail), FCode(ACode) {}

    // The code's text, followed by " (detail)" when there is a detail.
    QString Message() override;
    bool EstErreur() override { return FCode != 0; }
    uint8_t Code() override { return FCode; }
    const QString& Detail() const { return FDetail; }

    // The inherited result, then the code (32-bit) and the detail.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    static QString TexteCode(uint8_t ACode);

private:
    QString FDetail;
    uint8_t FCode = 0;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatFichierExterne, TResultat)

[[noreturn]] void LeverResultatFichierExterne(uint8_t ACode, const QString& ADetail);

// The kinds of external files, by number.
using TTableGenresFichierExterne = std::map<uint32_t, std::shared_ptr<TInfosGenreFichierExterne>>;

// The external-file configuration of a base: its kinds with their folders.
struct IConfigurationFichierExterne : IInterface {
    static constexpr TGUID IID = "{4B7E2C19-8D53-4F0A-A6C1-3E9D5B2F7A84}"_guid;
    // Null for a kind it does not know.
    virtual const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
    virtual const TTableGenresFichierExterne& Genres() = 0;
    // Sets the folders from the path of the base's file.
    virtual void Initialiser(const QString& ACheminBase) = 0;
    // Where the external-file services work.
    virtual QString RepertoireTravail() = 0;
};

struct IInstanciateurConfigurationFichierExterne : IInterface {
    static constexpr TGUID IID = "{C0E75B92-3F18-4A6D-8B41-F92A6E1D07C3}"_guid;
    // The base's external-file configuration.
    virtual IPtr<IInterface> Instancier() = 0;
};

class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public IInstanciateurConfigurationFichierExterne {
    VSM_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
public:
    IPtr<IInterface> Instancier() override = 0;
};

} // namespace vsm
