// Precompiled headers of the test programs: the library's, and the test
// frameworks every test file uses.
#pragma once
#include "pch.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
