#pragma once
// The options of the NOTANET export for the averages that could not be
// computed, and for the optional subject.

#include "model/settings/ParametresBaseAmbSimples.h"

namespace vsm {

enum TypeOptionExportMMNonCalculees : uint8_t { PasDExport, ExportObligatoire, ExportSouple };
inline constexpr int cNbOptionsExportMMNonCalculees = 3;

class TParametresExportNotanet : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexOptionExportMMNonCalculees = 0, cIndexOptionExportMMFacultative = 1 };

    TParametresExportNotanet() { Initialiser(); }

    void Initialiser() override {
        FOptionExportMMNonCalculees = PasDExport;
        FOptionExportMMFacultative = false;
    }
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    TypeOptionExportMMNonCalculees OptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
    bool OptionExportMMFacultative() const { return FOptionExportMMFacultative; }

    // A value out of the enumeration is ignored.
    void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur);
    void SetOptionExportMMFacultative(bool AValeur);

private:
    TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
    bool FOptionExportMMFacultative = false;
};

} // namespace vsm
