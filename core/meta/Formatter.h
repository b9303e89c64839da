#pragma once
// The abstract formatter: stream, encoding, raise-errors flag and context, and
// the handling of classes, objects and typed values that every formatter
// shares. Binary and text formatters supply the typed operations.

#include "core/meta/I_Formatter.h"
#include "core/meta/MetaInfo.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

// A stream that could not give or take the bytes asked for.
VSM_EXCEPTION(EStreamError, Exception)
VSM_EXCEPTION(EReadError, EStreamError)
VSM_EXCEPTION(EWriteError, EStreamError)
// A class name read from a stream that the registry does not know.
VSM_EXCEPTION(EMetaInfoManquante, Exception)
// A type that the formatter cannot write or read.
VSM_EXCEPTION(EFormatterTypeNonGere, Exception)

// The texts of the stream errors.
QString TexteErreurLecture();  // "Erreur de lecture du flux"
QString TexteErreurEcriture(); // "Erreur d'écriture dans le flux"

class TCustomFormatter : public TObjetInterfacable, public IBinaryFormatter {
    VSM_INTERFACES(TObjetInterfacable, IFormatter, IFormatterTypesSimples)
public:
    // Without a stream the formatter makes a private in-memory one and owns it.
    TCustomFormatter(const TEncodageChaines* AEncodage, bool ALeverExceptions, TFlux* AFlux, bool APossedeFlux);
    ~TCustomFormatter() override;

    // Deepest nesting of objects a reader follows.
    static constexpr int32_t ProfondeurMaxObjets = 128;

    TFlux* Flux() override { return FFlux; }
    virtual int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo);
    virtual int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo);
    // The bytes this format puts in front of each fixed-size value.
    virtual int32_t TailleEnteteValeur() { return 0; }

    // The same values as Integer, Cardinal and Double; a failed read leaves the variable alone.
    int32_t EcrireEntier(int32_t AValeur) final { return EcrireInteger(AValeur); }
    int32_t LireEntier(int32_t& AValeur) final;
    int32_t EcrireEntierNonSigne(uint32_t AValeur) final { return EcrireCardinal(AValeur); }
    int32_t LireEntierNonSigne(uint32_t& AValeur) final;
    int32_t EcrireReel(double AValeur) final { return EcrireDouble(AValeur); }
    int32_t LireReel(double& AValeur) final;

    int32_t EcrireClasse(const TClassInfo* AClasse) override;
    int32_t LireClasse(const TClassInfo*& AClasse) override;
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // Byte after byte through EcrireByte / LireByte.
    int32_t EcrireTampon(const void* ATampon, int32_t ATaille) override;
    int32_t LireTampon(void* ATampon, int32_t ATaille) override;
    int32_t EcrireFlux(TFlux* AFlux) override;
    int32_t LireFlux(TFlux* AFlux) override;

    const TEncodageChaines* GetEncodage() override { return FEncodage; }
    void SetEncodage(const TEncodageChaines* AEncodage) override;
    bool GetLeverExceptions() override { return FLeverExceptions; }
    void SetLeverExceptions(bool AValeur) override { FLeverExceptions = AValeur; }

    IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
    void SetContexte(IPtr<IContexteSerialisation> AContexte) override { FContexte = std::move(AContexte); }
    void EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) override;
    IPtr<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat) override;
    void EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) override;
    IInterface* LireObjet(TypeClasseFormatSerialisation AFormat) override;

    // Adds a part's count to a running total: once a part has failed the total stays -1.
    static int32_t Cumuler(int32_t ATotal, int32_t APartie);

protected:
    [[noreturn]] void TypeNonGere(bool AEcriture, const TTypeInfo* ATypeInfo);

private:
    IPtr<IInterface> LireInstance(TypeClasseFormatSerialisation AFormat);

    bool FPossedeFlux;
    bool FLeverExceptions;
    TFlux* FFlux;
    const TEncodageChaines* FEncodage;
    IPtr<IContexteSerialisation> FContexte;
    int32_t FProfondeurObjets = 0;
};

} // namespace vsm
