#pragma once
// Puts the legacy file engine behind the storage layer's interface (oIsamEngine): one engine, its driver state
// and an adapter per driver that keeps the storage layer's record buffer and the driver's work buffer alike.
#include "storage/IsamSchnittstelle.h"

#include <memory>

namespace tavrel::isam {
class IsamEngine;
class IsamShell;
} // namespace tavrel::isam

class TIsamAnbindung : public IsamEngine
{
public:
    // The real file primitives, clock and random source; or the engine a test hands in.
    TIsamAnbindung();
    explicit TIsamAnbindung(std::unique_ptr<tavrel::isam::IsamEngine> engine);
    ~TIsamAnbindung() override;

    bool SpecialDebugStackInit() override;
    void SetErrorFileName(const QString& name) override;
    void IFDInitIsam(int netzModus, int seitenPuffer, int dateiHandles) override;
    void IFDExitIsam(QString& name) override;
    bool IsamInitialized() const override;
    std::unique_ptr<IFDriver>* IFDFindDriver(const QString& name) override;
    void SetYesNoRequest(FuncUserYesNo callback) override;
    std::unique_ptr<IFDriver> neuerTreiber() override;
    int32_t IFDError() const override;
    void setIFDError(int32_t e) override;
    int32_t IFDLowError() const override;
    int IFDErrorKind() const override;
    bool IFDFunctionActive() const override;
    void setIFDForcedExit(bool on) override;
    int IFDErrorClass() const override;

    tavrel::isam::IsamShell& shell() { return *shell_; }

private:
    // An engine-level call ended with a hard error: the dump is written, the user told, and the error class
    // stays for the caller, which ends the program.
    void programmEnde();
    std::unique_ptr<tavrel::isam::IsamEngine> engine_;
    std::unique_ptr<tavrel::isam::IsamShell> shell_;
};

// Creates the engine and sets oIsamEngine; the shutdown frees it again.
void isamEngineErzeugen();
void isamEngineFreigeben();
