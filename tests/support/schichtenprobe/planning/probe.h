#pragma once
#include "lists/probe.h"
