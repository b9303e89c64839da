#pragma once
// The binary wire formats. Values carry no type tag: a reader reads exactly
// the sequence the writer wrote. Numbers are little-endian with no padding.
//
// TBinaryFormatter writes each value in its natural width. TBinaryFormatterWithSize
// puts a 32-bit byte count in front of every fixed-size value and every block,
// so that a reader can step over a value whose width changed, or stop early
// in a block written by a newer version.

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"

#include <memory>
#include <vector>

namespace vsm {

class TBinaryFormatter : public TCustomFormatter {
    VSM_INTERFACES(TCustomFormatter, IBinaryFormatter)
public:
    explicit TBinaryFormatter(const TEncodageChaines* AEncodage = nullptr, bool ALeverExceptions = true,
                              TFlux* AFlux = nullptr, bool APossedeFlux = false);

    int32_t EcrireBooleen(bool AValeur) override;
    int32_t LireBooleen(bool& AValeur) override;
    int32_t EcrireCaractere(char16_t AValeur) override;
    int32_t LireCaractere(char16_t& AValeur) override;
    int32_t EcrireShortInt(int8_t AValeur) override;
    int32_t LireShortInt(int8_t& AValeur) override;
    int32_t EcrireSmallInt(int16_t AValeur) override;
    int32_t LireSmallInt(int16_t& AValeur) override;
    int32_t EcrireInteger(int32_t AValeur) override;
    int32_t LireInteger(int32_t& AValeur) override;
    int32_t EcrireInt64(int64_t AValeur) override;
    int32_t LireInt64(int64_t& AValeur) override;
    int32_t EcrireByte(uint8_t AValeur) override;
    int32_t LireByte(uint8_t& AValeur) override;
    int32_t EcrireWord(uint16_t AValeur) override;
    int32_t LireWord(uint16_t& AValeur) override;
    int32_t EcrireCardinal(uint32_t AValeur) override;
    int32_t LireCardinal(uint32_t& AValeur) override;
    int32_t EcrireSingle(float AValeur) override;
    int32_t LireSingle(float& AValeur) override;
    int32_t EcrireDouble(double AValeur) override;
    int32_t LireDouble(double& AValeur) override;
    int32_t EcrireExtended(long double AValeur) override;
    int32_t LireExtended(long double& AValeur) override;
    int32_t EcrireDateHeure(TDateTime AValeur) override;
    int32_t LireDateHeure(TDateTime& AValeur) override;
    int32_t EcrireChaine(const QString& AValeur) override;
    int32_t LireChaine(QString& AValeur) override;
    int32_t EcrireGuid(const TGUID& AValeur) override;
    int32_t LireGuid(TGUID& AValeur) override;
    int32_t EcrireTampon(const void* ATampon, int32_t ATaille) override;
    int32_t LireTampon(void* ATampon, int32_t ATaille) override;
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // Blocks are written inline; names are ignored.
    int32_t DebutEcritureBloc(const QString& ANom) override;
    int32_t DebutLectureBloc(const QString& ANom) override;
    int32_t FinEcritureBloc() override;
    int32_t FinLectureBloc() override;

    // Exactly ATaille bytes to or from the stream, nothing in front.
    virtual int32_t EcrireOctets(const void* ATampon, int32_t ATaille);
    virtual int32_t LireOctets(void* ATampon, int32_t ATaille);
    int32_t EcrireFlux(TFlux* AFlux) override;
    int32_t LireFlux(TFlux* AFlux) override;

protected:
    // Raises the read error when a count read from the stream exceeds the bytes left.
    void VerifierRestant(int64_t ACompte);

private:
    int32_t EcrireEnsemble(const void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t LireEnsemble(void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t EcrireTableauDynamique(const void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t LireTableauDynamique(void* AValeur, const TTypeInfo* ATypeInfo);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
public:
    explicit TBinaryFormatterWithSize(const TEncodageChaines* AEncodage = nullptr, bool ALeverExceptions = true,
                                      TFlux* AFlux = nullptr, bool APossedeFlux = false);
    ~TBinaryFormatterWithSize() override;

    // Deepest nesting of blocks a reader opens.
    static constexpr int32_t NiveauMaxBlocs = 64;

    TFlux* Flux() override;
    int32_t TailleEnteteValeur() override { return 4; }
    int32_t EcrireTampon(const void* ATampon, int32_t ATaille) override;
    int32_t LireTampon(void* ATampon, int32_t ATaille) override;
    int32_t DebutEcritureBloc(const QString& ANom) override;
    int32_t DebutLectureBloc(const QString& ANom) override;
    int32_t FinEcritureBloc() override;
    int32_t FinLectureBloc() override;

    int32_t Niveau() const { return FNiveau; }

private:
    TFluxMemoire* FluxDuNiveau(int32_t ANiveau);

    std::vector<std::unique_ptr<TFluxMemoire>> FFluxImbriques;
    int32_t FNiveau = 0;
};

} // namespace vsm
